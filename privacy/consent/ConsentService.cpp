/*
 * Runs consent from configuration to stored answer. Starting opens the store, builds the list of
 * views and then asks for what is unanswered; a request goes through the matching views one after
 * another and gathers their states. Only after the last view are the answers compared with the
 * states from before the first, and the differences stored, announced and saved. The store
 * controller stays null without a config section, so the paths that use it test for it or cannot
 * be reached. It is also kept on stopping, since a view may still be open.
 */
#include "privacy/consent/ConsentService.h"

#include "engine/core/EngineLog.h"
#include "framework/Core.h"
#include "framework/config/Config.h"
#include "framework/log/Log.h"
#include "framework/modules/IDataService.h"
#include "framework/reflection/ReflectionUtility.h"
#include "privacy/metadata/IApplicationMetadataService.h"

namespace Nembril {
namespace {

constexpr const char* Service = "ConsentService";
constexpr const char* Section = "ConsentConfigNode";
constexpr const char* Ask = "AskForConsentAsync";

/// The advertising identifier comes last, after the question of age.
constexpr std::array ConsentPriority{ConsentType::PrivacyPolicy, ConsentType::Analytics, ConsentType::Profiling,
                                     ConsentType::Over16YearsOld, ConsentType::AdvertisingIdentifier};

// Position of the first type in ConsentPriority that the mask contains, so a view ranks by its
// most urgent consent. Analytics with AdvertisingIdentifier gives 1, AdvertisingIdentifier alone
// 4, and an empty mask 5, behind all others.
std::ptrdiff_t PriorityIndex(ConsentType mask) {
    return std::ranges::find_if(ConsentPriority, [&](ConsentType type) { return Intersects(mask, type); }) -
           ConsentPriority.begin();
}

const TypeInfo* ResolveView(const std::string& name) {
    if (name.empty()) return nullptr;
    const TypeInfo* type = ReflectionUtility::GetTypeIncludingFormerNames(name);
    // A type that is no view, such as a store named in the wrong place, could never be shown: it is not found either.
    if (type && type->create && type->DerivesFrom(TypeOf<IConsentView>())) return type;
    Log::ErrorFormat("{0} consent view type '{1}' not found. Check '{2}'.", Service, name, Section);
    return nullptr;
}

std::string ResultText(const ConsentViewResult& result) {
    if (!result.Error().empty()) return Format("an error: '{0}'.", result.Error());
    std::string text;
    for (const auto& [type, status] : result.ConsentsStates()) text += Format("\n{0} : {1}", type, status);
    return text;
}

}  // namespace

void ConsentService::Describe(TypeBuilder<ConsentService>& type) {
    type.Base<IConsentService>().Attribute(
        InitializeAfterServicesAttribute::Of<IApplicationMetadataService, IDataService>());
}

void ConsentService::OnInitialize() {
    configNode = Core::Config()->GetSection<ConsentConfigNode>();
    // Returning here leaves the controller null and no type supported, which is what makes later
    // requests fail and statuses read as Unknown.
    if (!Core::Config()->ContainsPropertyTreeKey(ConsentConfigNode::ConfigKey)) {
        return Log::ErrorFormat("'{0}' is not set up. This is required for {1} to work.", Section, Service);
    }
    consentStatusController = std::make_unique<ConsentStatusController>(configNode->consentStatusDataTypeName);
    // Passes on changes that come from the store itself, such as a late answer from the platform,
    // to this service's own listeners.
    consentStatusController->ConsentStatusChanged.Subscribe(
        this, [this](ConsentType type, ConsentStatus status) { ConsentStatusChanged.Raise(type, status); });
    // Has to come before the automatic request, which would otherwise find every type unsupported.
    CreateViewsInfos();
    AskForConsentAutomatically();
}

void ConsentService::OnDeinitialize() {
    consentViewsInfo.clear();
    // With no type supported, a request for any consent made after stopping is refused before it
    // touches a view.
    supportedConsentTypes = ConsentType::None;
    if (consentStatusController) consentStatusController->ConsentStatusChanged.Unsubscribe(this);
}

void ConsentService::CreateViewsInfos() {
    // By name: each is looked up, and its failure logged, once, and a name seen before yields the info it yielded then.
    std::vector<ConsentViewInfo> infos;
    // A name that failed to resolve stays here with no index, so its next use neither looks it up
    // nor logs again. Indices are kept rather than pointers, because growing the vector may move
    // its elements.
    std::map<std::string, std::optional<std::size_t>, std::less<>> infoByName;
    const auto resolve = [&](const std::string& name) -> std::optional<std::size_t> {
        if (name.empty()) return std::nullopt;
        const auto [entry, isNew] = infoByName.try_emplace(name);
        if (const TypeInfo* viewType = isNew ? ResolveView(name) : nullptr) {
            entry->second = infos.size();
            infos.push_back({viewType});
        }
        return entry->second;
    };
    for (const auto& entry :
         configNode->consentTypeViewConfigurations.value_or(std::vector<ConsentTypeViewConfiguration>())) {
        if (const auto index = resolve(entry.consentViewTypeName)) {
            // A view named in two entries, one for Analytics (2) and one for Profiling (4), ends
            // up with the mask 6 and is shown once for both.
            infos[*index].consentType |= entry.consentType;
            supportedConsentTypes |= entry.consentType;
        }
    }
    // Copied before the management view is resolved, so that view joins the list only if an entry
    // names it too. Sorting the copy also keeps the indices into the original valid.
    consentViewsInfo = infos;
    // Stable, so views of equal rank keep the order of the configuration.
    std::ranges::stable_sort(consentViewsInfo, {}, [](const auto& info) { return PriorityIndex(info.consentType); });
    const auto management = resolve(configNode->consentManagementViewTypeName);
    consentConfigurationView = management ? infos[*management] : ConsentViewInfo();
}

Task<> ConsentService::AskForConsentAutomatically() {
    Log::InfoFormat("{0} {1}", Service, "AskForConsentAutomatically");
    // Stands when no list is configured. Nothing is supported then, so the request below ends in
    // the logged error that names the missing setup.
    ConsentType automatic = ConsentType::All;
    if (const auto& entries = configNode->consentTypeViewConfigurations) {
        automatic = ConsentType::None;
        for (const auto& entry : *entries) {
            if (entry.askForConsentAutomatically && !entry.consentViewTypeName.empty()) automatic |= entry.consentType;
        }
    }
    // The store may still be fetching its answers; reading earlier could take an answered consent
    // for Unknown and ask the user again.
    co_await consentStatusController->WaitForInitialization();

    ConsentType unanswered = ConsentType::None;
    for (const auto& [type, status] : StatesOf(automatic)) {
        if (status == ConsentStatus::Unknown) unanswered |= type;
    }
    if (unanswered != ConsentType::None) co_await AskForConsentAsync(unanswered);
}

Task<ConsentViewResult> ConsentService::AskForConsentAsync(ConsentType consentType) {
    // One unsupported type refuses the whole request, before any view is shown. The controller is
    // tested as well because an empty mask has no unsupported types and would otherwise reach the
    // null pointer below.
    const ConsentType unsupported = Without(consentType, supportedConsentTypes);
    if (unsupported != ConsentType::None || !consentStatusController) {
        Log::ErrorFormat(
            "{0} {1} unable to ask for consent of type '{2}'. Supported consent types are '{3}'. Configure consent "
            "views for missing types in '{4}'.",
            Service, Ask, unsupported, supportedConsentTypes, Section);
        co_return ConsentViewResult("Unable to ask for consent. Unsupported consent type.");
    }
    co_await consentStatusController->WaitForInitialization();

    // Taken before the first view opens, as the baseline for telling which answers are changes.
    const ConsentStates previous = StatesOf(ConsentType::All);
    ConsentStates collected;
    // A copy, since the service may be stopped while a view is up.
    for (const ConsentViewInfo& info : std::vector(consentViewsInfo)) {
        if (!Intersects(info.consentType, consentType)) continue;
        const ConsentViewResult result = co_await ShowView(info, consentType);
        // Leaves before anything is applied: the answers gathered from earlier views are dropped
        // and the remaining views are not shown.
        if (!result.Error().empty()) co_return result;
        std::ranges::copy(result.ConsentsStates(), std::back_inserter(collected));
    }
    ApplyConsentStatusChange(previous, collected);
    co_return ConsentViewResult(std::move(collected));
}

// Takes the info by value, so the coroutine holds its own copy while the view is open.
Task<ConsentViewResult> ConsentService::ShowView(ConsentViewInfo info, ConsentType requested) {
    const std::string_view name = info.consentViewType->ShortName();
    Log::InfoFormat("{0} {1} for type {2} using view {3}.", Service, Ask, info.consentType, name);
    const auto view = info.CreateInstance();
    // Each type configured for the view has to be one it supports, even if this request did not
    // ask for it, because the view is given all of them next.
    if (Without(info.consentType, view->SupportedConsentTypes()) != ConsentType::None) {
        Log::ErrorFormat(
            "{0} {1} '{2}' does not support consent types '{3}'. Asking for consent type '{4}' failed. Fix "
            "configuration in '{5}'.",
            Service, Ask, name, Without(requested, view->SupportedConsentTypes()), requested, Section);
        co_return ConsentViewResult("Configuration error. Invalid consent type for view.");
    }
    // The view gets the states of its whole mask, not just the requested types: asking for
    // Analytics alone also shows Profiling if one view handles both.
    const ConsentViewResult result = co_await view->Show(StatesOf(info.consentType));
    Log::Info([&] {
        return Format("{0} {1} for type {2} using view {3}. Result is {4}", Service, Ask, info.consentType, name,
                      ResultText(result));
    });
    co_return result;
}

Task<ConsentViewResult> ConsentService::OpenConsentManagementAsync() {
    // The type is set only after the store controller has been created, so passing this test also
    // means that ApplyConsentStatusChange has a controller to write to.
    if (!consentConfigurationView.consentViewType) {
        co_return ConsentViewResult("Configuration consent view is not configured.");
    }
    const ConsentStates previous = StatesOf(ConsentType::All);
    const auto view = consentConfigurationView.CreateInstance();
    const ConsentViewResult result = co_await view->Show(previous);
    if (result.Error().empty()) ApplyConsentStatusChange(previous, result.ConsentsStates());
    co_return result;
}

void ConsentService::ApplyConsentStatusChange(const ConsentStates& previous, const ConsentStates& states) {
    bool changed = false;
    for (const auto& [type, status] : states) {
        const auto before = std::ranges::find(previous, type, &ConsentState::Type);
        // A type missing from the earlier states, such as a mask of several flags, is ignored, and
        // so is an answer equal to the earlier one. From Unknown to Granted is stored and
        // announced; from Granted to Granted does nothing.
        if (before == previous.end() || before->Status == status) continue;
        Log::InfoFormat("{0} {1} consent type '{2}' status changed from '{3}' to '{4}'.", Service,
                        "ApplyConsentStatusChange", type, before->Status, status);
        consentStatusController->SetConsentStatus(type, status);
        changed = true;
        // A listener that throws must not cost the user's other answers, or their saving.
        EngineLog::Guard("ConsentStatusChanged", [&] { ConsentStatusChanged.Raise(type, status); });
    }
    // Saved once after the loop rather than for each answer, and not at all when nothing changed.
    if (changed) consentStatusController->SaveConsentStatuses();
}

// Splits a mask into single states, in the order of SingleConsentTypes rather than of
// ConsentPriority. Without a controller each status is Unknown.
ConsentStates ConsentService::StatesOf(ConsentType mask) {
    ConsentStates states;
    for (const ConsentType type : SingleConsentTypes) {
        if (Intersects(mask, type)) states.push_back({type, GetConsentStatus(type)});
    }
    return states;
}

ConsentStatus ConsentService::GetConsentStatus(ConsentType consentType) {
    // Only the exact single flags pass: 6 is refused as a mask, and None is refused too.
    if (std::ranges::count(SingleConsentTypes, consentType) == 0) {
        Log::WarningFormat("{0} {1} invalid '{2}'. {1} method does not support '{2}' parameter in form of bitmask.",
                           Service, "GetConsentStatus", "consentType");
        return ConsentStatus::Unknown;
    }
    return consentStatusController ? consentStatusController->GetConsentStatus(consentType) : ConsentStatus::Unknown;
}

void ConsentService::SetConsentStatus(ConsentType consentType, ConsentStatus consentStatus) {
    if (!consentStatusController) return;
    // Accepts a mask, unlike GetConsentStatus: All leads to five separate writes. Does nothing
    // without a controller.
    for (const ConsentType type : SingleConsentTypes) {
        if (Intersects(consentType, type)) consentStatusController->SetConsentStatus(type, consentStatus);
    }
}

}  // namespace Nembril
