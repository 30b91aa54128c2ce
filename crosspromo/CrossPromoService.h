#pragma once

#include "crosspromo/CrossPromoConfigNode.h"
#include "crosspromo/IWaterfallsSource.h"
#include "crosspromo/queues/AdFilters.h"
#include "crosspromo/targets/Targets.h"
#include "framework/services/ICoreService.h"

namespace Nembril::CrossPromo {

class AssetsDownloadManager;

/// Hands out ads for the publisher's other apps, and sees to their impressions and clicks. Getting an ad never moves a
/// placement's queue; an impression does. Before its start, after its stop and without a waterfall source it has no
/// ads. Main thread only.
class CrossPromoService final : public virtual ICoreService {
public:
    static void Describe(TypeBuilder<CrossPromoService>& type);

    CrossPromoService();
    ~CrossPromoService() override;

    bool IsInitialized() const override { return isInitialized; }
    void Initialize() override;
    void Deinitialize() override;

    /// A new object on every call; null while no ad is ready. Without a placement it is the unit's default one.
    std::shared_ptr<IAd> GetAd(AdUnit adUnit, const std::optional<std::string>& placement = {});
    template <class T>
    std::shared_ptr<T> GetAd(const std::optional<std::string>& placement = {}) {
        return std::dynamic_pointer_cast<T>(GetAd(UnitOf(typeid(T)), placement));
    }
    bool IsAdAvailable(AdUnit adUnit, const std::optional<std::string>& placement = {});
    template <class T>
    bool IsAdAvailable(const std::optional<std::string>& placement = {}) {
        return IsAdAvailable(UnitOf(typeid(T)), placement);
    }

    void ExecuteImpression(AdUnit adUnit, DisplayedAdInfo info);
    /// Ends when a target has handled the click or none is left, and never fails.
    Task<> ExecuteClickAsync(AdUnit adUnit, DisplayedAdInfo info);
    bool CanShowAd(const AdFilterArgs& args) { return adFilter->CanShowAd(args); }

    // Both throw `std::out_of_range` for a value that is no unit.
    IAdUnitController& GetAdUnitController(AdUnit adUnit);
    /// Null while the section has not been read.
    const AdUnitConfiguration* GetAdUnitConfiguration(AdUnit adUnit) const;

    CrossPromo::AssetsDownloadManager& AssetsDownloadManager() { return *assetsDownloadManager; }
    const std::shared_ptr<IWaterfallsSource>& WaterfallsSource() const { return waterfallsSource; }
    void SetWaterfallsSource(std::shared_ptr<IWaterfallsSource> source) { waterfallsSource = std::move(source); }

private:
    /// Throws `std::invalid_argument` for a class that is none of the four ads.
    static AdUnit UnitOf(const std::type_info& adType);
    Task<> DispatchImpression(AdUnit adUnit, DisplayedAdInfo info);

    std::shared_ptr<CrossPromoConfigNode> configNode;
    std::unique_ptr<CrossPromo::AssetsDownloadManager> assetsDownloadManager;
    std::unique_ptr<IAdFilter> adFilter;
    /// In the order of `AdUnit`.
    std::array<std::unique_ptr<IAdUnitController>, 4> controllers;
    std::shared_ptr<IWaterfallsSource> waterfallsSource;
    std::vector<std::shared_ptr<IImpressionTarget>> impressionTargets;
    std::vector<std::shared_ptr<IClickTarget>> clickTargets;
    bool isInitialized = false;
};

}  // namespace Nembril::CrossPromo
