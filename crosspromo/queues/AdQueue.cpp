/*
 * Chooses the next ad to show for a placement and asks for the files of those to come. The public
 * methods take `queueLock`, and the private helpers count on their caller holding it.
 * `currentAdIndex` stays on a ready ad until `Advance`, while `notReadyElements` remembers ads
 * that were passed over because their files had not arrived.
 */
#include "crosspromo/queues/AdQueue.h"

#include "framework/log/Log.h"

namespace Nembril::CrossPromo {
namespace {

constexpr float PrefetchPriority = 2.f;

}  // namespace

void AdQueue::Add(AdData ad) {
    const std::scoped_lock lock(queueLock);
    // Held by pointer, so an ad keeps its address while the queue grows.
    queue.push_back(std::make_shared<AdData>(std::move(ad)));
}

const AdData* AdQueue::GetNextReadyQueueElement(bool requireHostContent, bool requireAssetContent) {
    const std::scoped_lock lock(queueLock);
    const auto readiness = [&](std::size_t index) {
        return ReadinessAt(index, requireHostContent, requireAssetContent);
    };
    // Once an ad has been found ready the answer is kept, and later calls skip this scan.
    for (std::size_t index = 0; !isAnyAdReady && index < queue.size(); ++index) {
        isAnyAdReady = readiness(index) == Readiness::Ready;
    }
    if (!isAnyAdReady) return nullptr;
    // `Advance` does not wrap the index: in a queue of three it can go from 2 to 3, which becomes
    // 0 here.
    if (currentAdIndex >= queue.size()) currentAdIndex = 0;

    // A passed-over ad whose files have come goes first, and the index stays put. Say ad 0 waits
    // and ad 1 is ready: the first call notes 0 and returns 1. When the files of 0 arrive, the
    // next call returns 0, with the index still at 1.
    const auto arrived = std::ranges::find(notReadyElements, Readiness::Ready, readiness);
    if (arrived != notReadyElements.end()) {
        const AdData* ad = queue[*arrived].get();
        notReadyElements.erase(arrived);
        return ad;
    }
    // One round at most. Unfit ads are skipped without a note, so they are judged afresh next
    // time.
    for (std::size_t step = 0; step < queue.size(); ++step) {
        if (std::ranges::count(notReadyElements, currentAdIndex) == 0) {
            const Readiness current = readiness(currentAdIndex);
            if (current == Readiness::Ready) return queue[currentAdIndex].get();
            if (current == Readiness::WaitingForFiles) notReadyElements.push_back(currentAdIndex);
        }
        currentAdIndex = (currentAdIndex + 1) % queue.size();
    }
    return nullptr;
}

void AdQueue::StartDownloadingAssets(int adsDownloadedInAdvance) {
    Log::InfoFormat("[CP] Starting assets prewarm for placement {0}", placementId);
    const std::scoped_lock lock(queueLock);
    // Never more rounds than ads: three in advance for a queue of two gives two. Zero or less asks
    // for nothing.
    for (int step = 0; step < adsDownloadedInAdvance && step < std::ssize(queue); ++step) QueueNextAdForDownload();
}

void AdQueue::Advance() {
    const std::scoped_lock lock(queueLock);
    ++currentAdIndex;
    QueueNextAdForDownload();
}

AdQueue::Readiness AdQueue::ReadinessAt(std::size_t index, bool requireHostContent, bool requireAssetContent) const {
    const AdData& ad = *queue[index];
    // Unfit ads are not worth waiting for. An ad without a host address is unfit for a web view
    // but can serve a square. Where a host address is given, its file must be there even if the
    // caller does not require it.
    if (requireHostContent && ad.remoteHostAssetUrl.empty()) return Readiness::Unfit;
    if (requireAssetContent && ad.remoteContentAssetUrl.empty()) return Readiness::Unfit;
    if (!PassesFilter(ad)) return Readiness::Unfit;
    return ad.ContentAssetReady() && ad.HostAssetReady() ? Readiness::Ready : Readiness::WaitingForFiles;
}

bool AdQueue::PassesFilter(const AdData& ad) const {
    return service.CanShowAd({.bundleId = ad.internalIdentifier, .numericId = ad.internalIdentifier, .name = ad.name});
}

void AdQueue::QueueNextAdForDownload() {
    AssetsDownloadManager& downloads = service.AssetsDownloadManager();
    // Searches from the front, not from `currentAdIndex`, and stops at the first ad that adds a
    // new download. Ads whose missing files are all waiting already do not use up the call.
    for (const auto& ad : queue) {
        if ((ad->ContentAssetReady() && ad->HostAssetReady()) || !PassesFilter(*ad)) continue;
        const auto fetch = [&](bool isReady, const std::string& url, bool isContent) {
            if (isReady) return false;
            // A file that is waiting may be so for another ad, and this one has to be told its path too.
            const bool wasWaiting = downloads.IsQueued(url);
            downloads.QueueAssetDownload(url, isContent, ad, PrefetchPriority);
            return !wasWaiting;
        };
        // Both calls are made before the test; joined by `||` directly, the first success would
        // leave the host file unasked for.
        const bool askedForContent = fetch(ad->ContentAssetReady(), ad->remoteContentAssetUrl, true);
        const bool askedForHost = fetch(ad->HostAssetReady(), ad->remoteHostAssetUrl, false);
        if (askedForContent || askedForHost) return;
    }
}

}  // namespace Nembril::CrossPromo
