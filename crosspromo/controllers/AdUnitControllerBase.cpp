/*
 * Sorts waterfall entries into one queue per placement and takes the next ad from them. `NextAd`
 * finds nothing until `SetWaterfallsData` has run, which also starts the first downloads.
 * `AdvanceQueue` moves one placement on and leaves the others where they are.
 */
#include "crosspromo/controllers/AdUnitControllerBase.h"

#include "framework/log/Log.h"
#include "framework/utilities/Exceptions.h"

namespace Nembril::CrossPromo {

void AdUnitControllerBase::SetWaterfallsData(const std::vector<WaterfallEntry>& entries) {
    Log::InfoFormat("[CP] Received waterfalls for {0}. Entries: {1}", SupportedAdUnit(), entries.size());
    placementQueues.clear();
    for (const WaterfallEntry& entry : entries) {
        // A queue is built only for a placement not seen yet: entries for placements A, B, A give
        // two queues, and A's holds its two ads in the order received.
        AdQueue& queue =
            placementQueues.try_emplace(entry.targetPlacement, entry.targetPlacement, service).first->second;
        queue.Add({.internalIdentifier = entry.internalId,
                   .name = entry.displayName,
                   .remoteHostAssetUrl = entry.hostAssetUrl,
                   .remoteContentAssetUrl = entry.contentAssetsUrl.at(WaterfallEntry::CreativeKey),
                   .impressionUrl = entry.impressionUrl,
                   .clickUrl = entry.clickUrl,
                   .creationId = entry.creationId,
                   .mediaType = entry.mediaType,
                   .appStoreProductPageId = entry.appStoreProductPageId,
                   .alternativeClickUrl = entry.alternativeClickUrl});
    }
    Log::InfoFormat("[CP] Finished setting waterfalls data for {0}", SupportedAdUnit());

    // Downloads start once the queues are full, as the number fetched is capped by the queue's
    // length. Without a configuration nothing is fetched here, yet the unit becomes available all
    // the same.
    if (const AdUnitConfiguration* configuration = service.GetAdUnitConfiguration(SupportedAdUnit())) {
        for (auto& [placement, queue] : placementQueues)
            queue.StartDownloadingAssets(configuration->adsDownloadedInAdvance);
    }
    isAvailable = true;
}

void AdUnitControllerBase::AdvanceQueue(const std::string& placement) {
    if (placement.empty()) return Exceptions::Throw(std::invalid_argument("The placement cannot be empty (placement)"));
    // A placement without a queue is ignored.
    if (const auto found = placementQueues.find(placement); found != placementQueues.end()) found->second.Advance();
}

const AdData* AdUnitControllerBase::NextAd(const std::string& placement, bool requireHostContent) {
    const auto found = placementQueues.find(placement);
    if (!isAvailable || found == placementQueues.end()) return nullptr;
    // The pointer belongs to the queue, so a caller must copy what it needs before new waterfall
    // data clears the queues.
    return found->second.GetNextReadyQueueElement(requireHostContent, true);
}

}  // namespace Nembril::CrossPromo
