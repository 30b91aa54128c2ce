/*
 * Holds the registered output configurations and sends each message to those whose filters accept
 * it. Changes are made on a copy of the list, which `Publish` then swaps in whole, while
 * `Dispatch` and `CanDisplayLog` read a snapshot. One mutex puts registrations in sequence and
 * another guards just the swap and the taking of a snapshot, so messages can be written while a
 * configuration is being added.
 */
#include "framework/log/Logger.h"

#include "framework/log/CallSiteCategories.h"

namespace Nembril {
namespace {

/// Keeps the first rule of each name, and returns the names that had more.
std::vector<std::string> RemoveDuplicates(std::vector<CategoryConfig>& rules) {
    std::map<std::string, int> seen;
    std::vector<std::string> duplicates;
    std::erase_if(rules, [&](const CategoryConfig& rule) {
        const int count = ++seen[rule.category];
        // Reported at the second occurrence alone, so a name used four times is listed once.
        if (count == 2) duplicates.push_back(rule.category);
        return count > 1;
    });
    return duplicates;
}

}  // namespace

Logger::Logger() : builtInOutputConfiguration(Prepare(std::make_shared<DefaultOutputConfig>(), {})) {
    Publish({builtInOutputConfiguration});
}

Logger::OutputConfiguration Logger::Prepare(std::shared_ptr<const ILoggerOutputConfig> config,
                                            const Outputs& registered) const {
    // Taken before `config` is moved from. The object itself lives on in `prepared.config`.
    const ILoggerOutputConfig& source = *config;
    OutputConfiguration prepared{std::move(config),   source.OutputProviderType(),   nullptr,
                                 source.TypeFilter(), source.DisableBuiltInOutput(), source.Categories()};

    // Configurations that name the same output type share one output object, so a new one is
    // created just for the first of them.
    const auto lender = std::ranges::find(registered, prepared.outputType, &OutputConfiguration::outputType);
    if (lender != registered.end()) prepared.output = lender->output;
    if (!prepared.output && prepared.outputType && prepared.outputType->create) {
        prepared.output = prepared.outputType->Create().As<ILoggerOutput>();
    }

    // Rules with more dots come first, as `Passes` stops at the first match: "Game.Shop.Buy", then
    // "Game.Shop", then "Game". The sort is stable, so among duplicates the one listed first in
    // the config survives.
    std::ranges::stable_sort(prepared.sortedCategories, std::greater(),
                             [](const CategoryConfig& rule) { return std::ranges::count(rule.category, '.'); });
    if (const auto duplicates = RemoveDuplicates(prepared.sortedCategories); !duplicates.empty()) {
        Write(Severity::Warning, {}, std::source_location::current(), [&] {
            return fmt::format(
                "Output config '{}' contains duplicate categories:\n{}\nFirst found category will be used and "
                "duplicates will be removed. Remove duplicates from config to get rid of this warning.",
                DottedName(typeid(source)), fmt::join(duplicates, "\n"));
        });
    }
    return prepared;
}

void Logger::AddConfig(std::shared_ptr<const ILoggerOutputConfig> config) {
    // Covers the whole copy, change and publish. Otherwise two threads could start from the same
    // list, and one addition would be lost.
    const std::scoped_lock lock(registrationMutex);
    Outputs outputs = *Snapshot();
    if (std::ranges::count(outputs, config, &OutputConfiguration::config) > 0) {
        Write(Severity::Warning, {}, std::source_location::current(),
              [] { return "You are trying to load already loaded config."; });
        return;
    }
    outputs.push_back(Prepare(std::move(config), outputs));
    hasDefaultOutputConfiguration = true;
    if (outputs.back().disablesBuiltIn) {
        std::erase_if(outputs, [&](const OutputConfiguration& output) {
            return output.config == builtInOutputConfiguration.config;
        });
    }
    Publish(std::move(outputs));
}

void Logger::RemoveConfig(const ILoggerOutputConfig& config) {
    const std::scoped_lock lock(registrationMutex);
    Outputs outputs = *Snapshot();
    // Compared by address, so an equal but separate config is not found.
    const auto found = std::ranges::find(outputs, &config, [](const auto& output) { return output.config.get(); });
    if (found == outputs.end()) return;
    // Read before the erase, which invalidates `found`.
    const bool disabledBuiltIn = found->disablesBuiltIn;
    outputs.erase(found);
    // The built-in output returns with the last configuration that disabled it. If two did,
    // removing the first changes nothing for it.
    if (disabledBuiltIn && std::ranges::none_of(outputs, &OutputConfiguration::disablesBuiltIn)) {
        outputs.push_back(builtInOutputConfiguration);
    }
    Publish(std::move(outputs));
}

void Logger::Dispatch(Severity severity, LogOptions options, const std::source_location& site,
                      const std::function<std::string()>& build) const {
    // Filled by `Passes` when first needed and shared by the outputs, so the signature is parsed
    // at most once a message.
    std::optional<CallSiteCategories> categories;
    // The snapshot keeps its outputs alive during the loop, even if one is removed meanwhile. That
    // one may still receive this message.
    const auto outputs = Snapshot();
    for (const OutputConfiguration& output : *outputs) {
        if (output.output && Passes(output, options.priority, severity, site, categories)) {
            // The text is built anew for each accepting output, so a message function with side
            // effects may run several times.
            output.output->Log(build(), options.priority, severity, options.context);
        }
    }
}

bool Logger::CanDisplayLog(const ILoggerOutputConfig* config, std::uint32_t priority, Severity severity,
                           const std::source_location& site) const {
    const auto outputs = Snapshot();
    if (!config && !hasDefaultOutputConfiguration) return true;
    const auto asked = std::ranges::find_if(*outputs, [&](const OutputConfiguration& output) {
        // Without a config, the first one that disables the built-in output answers, and failing
        // that the built-in one.
        return config ? output.config.get() == config : output.disablesBuiltIn;
    });
    std::optional<CallSiteCategories> categories;
    if (asked != outputs->end()) return Passes(*asked, priority, severity, site, categories);
    // A config that is not registered gets true.
    return config || Passes(builtInOutputConfiguration, priority, severity, site, categories);
}

bool Logger::Passes(const OutputConfiguration& output, std::uint32_t priority, Severity severity,
                    const std::source_location& site, std::optional<CallSiteCategories>& categories) const {
    if (!Admits(output.typeFilter, severity)) return false;
    if (output.sortedCategories.empty() || !autogenerateCategories) return true;
    if (!categories) categories.emplace(site.function_name());
    for (const CategoryConfig& rule : output.sortedCategories) {
        if (categories->Contains(rule.category)) {
            // The first matching rule decides alone. With minimum 5 on "Game.Shop" and 1 on
            // "Game", a message of priority 3 from "Game.Shop.Buy" is refused.
            return Admits(rule.logTypeFilter, severity) && priority >= rule.minimumPriority;
        }
    }
    return true;
}

std::shared_ptr<const Logger::Outputs> Logger::Snapshot() const {
    const std::scoped_lock lock(snapshotMutex);
    return outputConfigurations;
}

void Logger::Publish(Outputs outputs) {
    Severity admitted = Severity::None;
    // The union of the filters: a severity outside it is wanted by no output.
    for (const OutputConfiguration& output : outputs) admitted = admitted | output.typeFilter;
    auto published = std::make_shared<const Outputs>(std::move(outputs));
    const std::scoped_lock lock(snapshotMutex);
    // The swap leaves the old list in `published`, which is destroyed after the lock is released.
    // An output whose destructor logs can thus take a snapshot without a deadlock on
    // `snapshotMutex`.
    outputConfigurations.swap(published);
    admittedSeverities = admitted;
}

}  // namespace Nembril
