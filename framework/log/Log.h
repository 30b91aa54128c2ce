#pragma once

#include "framework/log/Logger.h"
#include "framework/text/Format.h"

/// The service layer's log. The configuration filters it by severity and by the namespace, class and method of the
/// caller. A message that no output accepts is never formatted. Any thread may write.
///
///     Log::Info("Started");
///     Log::WarningFormat("No ad for '{0}' ({1})", placement, adUnit);
///     Log::Error([&] { return CostlyReport(); }, {.priority = 5});
namespace Nembril::Log {

/// The one logger, which lives as long as the process.
Logger& GetLogger();
/// False only while the logger is being made, when code that it runs must not log through it.
bool IsCreated();

/// A format with "{0}" placeholders, which also notes the place that it was written in.
struct LocatedFormat {
    template <std::convertible_to<std::string_view> Text>
    LocatedFormat(const Text& text, std::source_location site = std::source_location::current())
        : text(text), site(site) {}

    std::string_view text;
    std::source_location site;
};

/// Writes any value that `ToText` takes, or what a function returns.
template <Severity Level>
struct MessageWriter {
    template <class Message>
    void operator()(const Message& message, LogOptions options = {},
                    const std::source_location& site = std::source_location::current()) const {
        if constexpr (std::invocable<const Message&>) {
            GetLogger().Write(Level, options, site, message);
        } else {
            GetLogger().Write(Level, options, site, [&] { return ToText(message); });
        }
    }
};

template <Severity Level>
struct FormatWriter {
    template <class... Args>
    void operator()(LogOptions options, LocatedFormat format, const Args&... args) const {
        GetLogger().Write(Level, options, format.site, [&] { return Format(format.text, args...); });
    }
    template <class... Args>
    void operator()(LocatedFormat format, const Args&... args) const {
        (*this)(LogOptions{}, format, args...);
    }
};

inline constexpr MessageWriter<Severity::Info> Info;
inline constexpr MessageWriter<Severity::Warning> Warning;
inline constexpr MessageWriter<Severity::Error> Error;
inline constexpr FormatWriter<Severity::Info> InfoFormat;
inline constexpr FormatWriter<Severity::Warning> WarningFormat;
inline constexpr FormatWriter<Severity::Error> ErrorFormat;

/// Whether the default output, or that of `config`, would accept such a message from the caller.
inline bool CanDisplayLog(Severity severity, std::uint32_t priority = Logger::DefaultPriority,
                          const ILoggerOutputConfig* config = nullptr,
                          const std::source_location& site = std::source_location::current()) {
    return GetLogger().CanDisplayLog(config, priority, severity, site);
}

inline void AddConfig(std::shared_ptr<const ILoggerOutputConfig> config) {
    GetLogger().AddConfig(std::move(config));
}
inline void RemoveConfig(const ILoggerOutputConfig& config) {
    GetLogger().RemoveConfig(config);
}
inline bool AutogenerateCategories() {
    return GetLogger().AutogenerateCategories();
}
inline void SetAutogenerateCategories(bool on) {
    GetLogger().SetAutogenerateCategories(on);
}

}  // namespace Nembril::Log
