#pragma once

#include "crosspromo/CrossPromoService.h"
#include "crosspromo/queues/AssetsDownloadManager.h"

namespace Nembril::CrossPromo {

/// The ads of one placement, which take turns in the server's order. Looking an ad up does not move the rotation on.
/// An ad that was passed over for its missing files comes first once they are there; one that the filter rejects is
/// neither shown nor fetched.
class AdQueue {
public:
    AdQueue(std::string placementId, CrossPromoService& service)
        : placementId(std::move(placementId)), service(service) {}

    void Add(AdData ad);
    /// Null when no ad is ready. An ad that has no page or no creative at all does not count where one is required.
    const AdData* GetNextReadyQueueElement(bool requireHostContent, bool requireAssetContent);
    bool IsNextAdAvailable(bool requireHostContent, bool requireAssetContent) {
        return GetNextReadyQueueElement(requireHostContent, requireAssetContent) != nullptr;
    }

    void StartDownloadingAssets(int adsDownloadedInAdvance);
    /// Moves the rotation on, and fetches one more ad.
    void Advance();

private:
    enum class Readiness { Unfit, WaitingForFiles, Ready };

    Readiness ReadinessAt(std::size_t index, bool requireHostContent, bool requireAssetContent) const;
    bool PassesFilter(const AdData& ad) const;
    void QueueNextAdForDownload();

    std::string placementId;
    CrossPromoService& service;
    /// Taken before the download manager's lock, never after it.
    std::recursive_mutex queueLock;
    std::vector<std::shared_ptr<AdData>> queue;
    std::size_t currentAdIndex = 0;
    /// Oldest first.
    std::vector<std::size_t> notReadyElements;
    bool isAnyAdReady = false;
};

}  // namespace Nembril::CrossPromo
