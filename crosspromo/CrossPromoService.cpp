/*
 * Runs the cross-promotion service from start to stop and routes each request to the controller of
 * its ad unit. Starting reads the settings, creates the waterfall source by its class name, starts
 * the targets, the filter and the controllers, and lets the source begin last. An impression
 * advances the placement's queue and then asks the targets in turn; a click asks its targets and
 * leaves the queue alone. The controllers and the settings lookup both rely on the numeric order
 * of `AdUnit`.
 */
#include "crosspromo/CrossPromoService.h"

#include "crosspromo/controllers/BannerController.h"
#include "crosspromo/controllers/EmbeddedSquareController.h"
#include "crosspromo/controllers/InterstitialController.h"
#include "crosspromo/controllers/RewardedController.h"
#include "framework/Core.h"
#include "framework/modules/IAssetsService.h"
#include "framework/reflection/ReflectionUtility.h"
#include "privacy/advertising/IAdvertisementsService.h"
#include "privacy/consent/IConsentService.h"
#include "privacy/metadata/IApplicationMetadataService.h"

namespace Nembril::CrossPromo {
namespace {

template <class Target>
using Targets = std::vector<std::shared_ptr<Target>>;

// Creates and starts an instance of each creatable type that inherits from the target, then sorts
// by falling priority. The sort is stable: priorities 0, 10, 0 become 10, 0, 0, with the first
// zero still ahead of the second.
template <class Target>
void StartTargets(Targets<Target>& targets) {
    for (const TypeInfo* type : ReflectionUtility::GetInheritingTypes<Target>()) {
        if (!type->create) continue;
        targets.push_back(type->Create().As<Target>());
        targets.back()->Initialize();
    }
    std::ranges::stable_sort(targets, std::greater(), &Target::Priority);
}

template <class Target>
void StopTargets(Targets<Target>& targets) {
    // The list is emptied before the first call, so a target that calls back into the service
    // finds none left, and a second stop does nothing.
    for (const auto& target : std::exchange(targets, {})) target->Deinitialize();
}

/// Tells whether one of the targets has handled the event.
template <class Target>
Task<bool> AskTargets(Targets<Target> targets, Task<bool> (Target::*execute)(AdUnit, DisplayedAdInfo), AdUnit adUnit,
                      DisplayedAdInfo info, const char* failureFormat) {
    // The list is a copy, since the service may stop and empty its own while this coroutine is
    // suspended. The first target to answer true ends the search: after false and true, a third is
    // not asked.
    for (const auto& target : targets) {
        try {
            if (co_await std::invoke(execute, target, adUnit, info)) co_return true;
        } catch (const std::exception& failure) {
            // A target that throws counts as one that has not handled the event, so the next still
            // gets its turn.
            Log::WarningFormat(failureFormat, failure);
        }
    }
    co_return false;
}

std::size_t IndexOf(AdUnit adUnit) {
    // A cast can put any number into the enum, and 4 or -1 would reach outside the arrays of four.
    if (adUnit < AdUnit::EmbeddedSquare || adUnit > AdUnit::Rewarded) throw std::out_of_range("adUnit");
    return static_cast<std::size_t>(adUnit);
}

}  // namespace

void CrossPromoService::Describe(TypeBuilder<CrossPromoService>& type) {
    type.Attribute(RequiredServicesAttribute::Of<IAssetsService>())
        .Attribute(InitializeAfterServicesAttribute::Of<IConsentService, IAdvertisementsService,
                                                        IApplicationMetadataService>());
}

// The controllers must stand in the order of `AdUnit`. They receive a service still under
// construction, in which the members declared after them, such as the target lists, do not exist
// yet.
CrossPromoService::CrossPromoService()
    : assetsDownloadManager(std::make_unique<CrossPromo::AssetsDownloadManager>()),
      adFilter(std::make_unique<LocalAdFilter>()),
      controllers{std::make_unique<EmbeddedSquareController>(*this), std::make_unique<BannerController>(*this),
                  std::make_unique<InterstitialController>(*this), std::make_unique<RewardedController>(*this)} {}

// Defined here because the header only declares `AssetsDownloadManager`, and a `unique_ptr` needs
// the full type to delete it.
CrossPromoService::~CrossPromoService() = default;

void CrossPromoService::Initialize() {
    configNode = Core::Config()->GetSection<CrossPromoConfigNode>();
    assetsDownloadManager->SetMaximumActiveDownloads(configNode->maximumConcurrentDownloads);
    if (configNode->waterfallsSource.empty()) {
        return Log::Error("Could not initialize Cross-Promotion service. The waterfall source is not set!");
    }
    waterfallsSource = ReflectionUtility::CreateInstanceAs<IWaterfallsSource>(configNode->waterfallsSource);
    if (!waterfallsSource) {
        return Log::Error(
            "Could not initialize Cross-Promotion service. The waterfall source instance type is not "
            "assignable to IWaterfallsSource!");
    }
    // Set before the parts start, so that `Deinitialize` takes them down even if one of the starts
    // below throws.
    isInitialized = true;

    StartTargets(impressionTargets);
    StartTargets(clickTargets);
    adFilter->Initialize();
    for (const auto& controller : controllers) controller->Initialize();
    // Comes last, so that the controllers are ready should the source ask for one at once. The
    // lookup captures the service and must not outlive it.
    waterfallsSource->Initialize([this](AdUnit adUnit) { return &GetAdUnitController(adUnit); });
}

void CrossPromoService::Deinitialize() {
    // Stands before the check because `SetWaterfallsSource` can put a source in place without a
    // completed start.
    if (waterfallsSource) waterfallsSource->Deinitialize();
    if (!isInitialized) return;

    StopTargets(impressionTargets);
    StopTargets(clickTargets);
    for (const auto& controller : controllers) controller->Deinitialize();
    adFilter->Deinitialize();
    assetsDownloadManager->StopAllDownloads();
    // Without a section `GetAdUnitConfiguration` returns null, which is how `GetAd` answers null
    // and `IsAdAvailable` false after a stop.
    configNode.reset();
    isInitialized = false;
}

std::shared_ptr<IAd> CrossPromoService::GetAd(AdUnit adUnit, const std::optional<std::string>& placement) {
    const AdUnitConfiguration* configuration = GetAdUnitConfiguration(adUnit);
    if (!configuration) return nullptr;
    // Only a missing placement is replaced by the default; an empty string from the caller is
    // passed on as it is.
    return GetAdUnitController(adUnit).GetAdForPlacement(placement.value_or(configuration->defaultPlacementIdentifier));
}

bool CrossPromoService::IsAdAvailable(AdUnit adUnit, const std::optional<std::string>& placement) {
    const AdUnitConfiguration* configuration = GetAdUnitConfiguration(adUnit);
    if (!configuration) return false;
    const std::string name = placement.value_or(configuration->defaultPlacementIdentifier);
    return !name.empty() && GetAdUnitController(adUnit).IsAdAvailableForPlacement(name);
}

void CrossPromoService::ExecuteImpression(AdUnit adUnit, DisplayedAdInfo info) {
    // Nobody awaits the returned task, so `DispatchImpression` has to catch and log its own
    // failures.
    DispatchImpression(adUnit, std::move(info));
}

Task<> CrossPromoService::DispatchImpression(AdUnit adUnit, DisplayedAdInfo info) {
    try {
        // The queue moves before the targets are asked, so the next ad does not depend on their
        // answers.
        GetAdUnitController(adUnit).AdvanceQueue(info.placementIdentifier);
        const bool handled = co_await AskTargets(impressionTargets, &IImpressionTarget::ExecuteImpression, adUnit, info,
                                                 "[cp] Error when processing impression.\n{0}");
        if (!handled) Log::Warning("[cp] Could not find suitable target for impression!");
    } catch (const std::exception& failure) {
        Log::ErrorFormat("[cp] Unexpected error while processing impression.\n {0}.", failure);
    }
}

Task<> CrossPromoService::ExecuteClickAsync(AdUnit adUnit, DisplayedAdInfo info) {
    try {
        const bool handled = co_await AskTargets(clickTargets, &IClickTarget::ExecuteClick, adUnit, info,
                                                 "[cp] Error when processing click.\n{0}");
        if (!handled) Log::Warning("[cp] Could not find suitable target for invoking click!");
    } catch (const std::exception& failure) {
        Log::ErrorFormat("[cp] Unexpected error while processing click.\n {0}.", failure);
    }
}

IAdUnitController& CrossPromoService::GetAdUnitController(AdUnit adUnit) {
    return *controllers[IndexOf(adUnit)];
}

const AdUnitConfiguration* CrossPromoService::GetAdUnitConfiguration(AdUnit adUnit) const {
    // Worked out before the null check, so a value that is no unit throws even while there is no
    // section.
    const std::size_t index = IndexOf(adUnit);
    if (!configNode) return nullptr;
    const AdUnitConfiguration* all[]{&configNode->embeddedSquareConfiguration, &configNode->bannerConfiguration,
                                     &configNode->interstitialConfiguration, &configNode->rewardedConfiguration};
    return all[index];
}

// Compares exact classes, so asking for a common base such as `Ad` throws too.
AdUnit CrossPromoService::UnitOf(const std::type_info& adType) {
    if (adType == typeid(EmbeddedSquare)) return AdUnit::EmbeddedSquare;
    if (adType == typeid(Banner)) return AdUnit::Banner;
    if (adType == typeid(Interstitial)) return AdUnit::Interstitial;
    if (adType == typeid(Rewarded)) return AdUnit::Rewarded;
    throw std::invalid_argument(Format("Unsupported ad type: {0}", DottedName(adType)));
}

}  // namespace Nembril::CrossPromo
