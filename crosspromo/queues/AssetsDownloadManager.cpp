/*
 * Runs downloads from a priority queue under one lock, with a cap on how many are active. An
 * address gets its record and its queue entry together, at its first request. Queueing an address
 * and ending a download, well or badly, both try to start one more, so finished work pulls the
 * next. The local path is written straight into the ads that wait for it, and later requests read
 * it from the record.
 */
#include "crosspromo/queues/AssetsDownloadManager.h"

#include "assets/requests/AssetFileDownloadRequest.h"
#include "framework/Core.h"

namespace Nembril::CrossPromo {
namespace {

/// A changed creative gets a new address, so no file ever needs another version.
constexpr std::uint32_t AssetVersion = 1;

}  // namespace

// False again once the download has started, since its entry leaves the queue at that moment.
bool AssetsDownloadManager::IsQueued(const std::string& assetUrl) const {
    const std::scoped_lock lock(requestLock);
    return std::ranges::count(queue, assetUrl, &Waiting::remoteUrl) > 0;
}

void AssetsDownloadManager::QueueAssetDownload(const std::string& remoteUrl, bool isContent, std::shared_ptr<AdData> ad,
                                               float priority) {
    const std::scoped_lock lock(requestLock);
    const auto [entry, isNew] = requests.try_emplace(remoteUrl);
    AssetRequest& request = entry->second;
    std::string& path = isContent ? ad->localContentAssetUrl : ad->localHostAssetUrl;
    if (request.localUrl.empty()) {
        // This pointer shares ownership of the ad but points at one string inside it, so the ad
        // stays alive for as long as its path is waiting to be written.
        request.elements.emplace_back(ad, &path);
    } else {
        path = request.localUrl;
    }

    if (isNew) {
        queue.push_back({remoteUrl, priority});
    } else if (const auto waiting = std::ranges::find(queue, remoteUrl, &Waiting::remoteUrl); waiting != queue.end()) {
        // An address that waits at 4 and is asked for again at 6 gets min(4, 6) * 0.5 = 2.
        waiting->priority = std::min(waiting->priority, priority) * 0.5f;
    }
    ProcessNextQueueElement();
}

void AssetsDownloadManager::StopAllDownloads() {
    const std::scoped_lock lock(requestLock);
    queue.clear();
}

void AssetsDownloadManager::ProcessNextQueueElement() {
    if (activeDownloads >= maximumActiveDownloads || queue.empty()) return;
    // The slot is counted and the entry removed before the download starts: a cached file is
    // reported inside that call, and OnSucceeded then lowers the count and looks at the queue
    // again.
    ++activeDownloads;
    // Of equal priorities the first is taken, so they start in order of arrival.
    const auto next = std::ranges::min_element(queue, {}, &Waiting::priority);
    const std::string url = std::move(next->remoteUrl);
    queue.erase(next);

    // The manager may be gone when a download ends, so both callbacks test their reference to it
    // first.
    const auto succeeded = [self = Ref(*this)](Assets::IAssetFileDownloadRequest& download) {
        if (self) self->OnSucceeded(download.FileUrl(), download.DestinationPath());
    };
    const auto failed = [self = Ref(*this), url](Assets::IAssetFileDownloadRequest*) {
        if (self) self->OnFailed(url);
    };
    Core::GetService<IAssetsService>()->DownloadTemporaryResource(url, AssetVersion,
                                                                  {.succeeded = succeeded, .failed = failed});
}

void AssetsDownloadManager::OnSucceeded(const std::string& remoteUrl, const std::string& localUrl) {
    Log::InfoFormat("[CP] Received asset {0} {1}", remoteUrl, localUrl);
    const std::scoped_lock lock(requestLock);
    if (const auto entry = requests.find(remoteUrl); entry != requests.end()) {
        entry->second.localUrl = localUrl;
        // Emptying the list lets go of the ads; whoever asks from now on is given localUrl at
        // once.
        for (const auto& path : std::exchange(entry->second.elements, {})) *path = localUrl;
    } else {
        Log::WarningFormat("[CP] Could not find matching request for url {0}", remoteUrl);
    }
    --activeDownloads;
    ProcessNextQueueElement();
}

void AssetsDownloadManager::OnFailed(const std::string& remoteUrl) {
    const std::scoped_lock lock(requestLock);
    --activeDownloads;
    Log::ErrorFormat("[CP] Could not download asset {0}", remoteUrl);
    ProcessNextQueueElement();
}

}  // namespace Nembril::CrossPromo
