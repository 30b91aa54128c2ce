#include "crosspromo/queues/AssetsDownloadManager.h"

#include "assets/requests/AssetFileDownloadRequest.h"
#include "framework/Core.h"

namespace Nembril::CrossPromo {
namespace {

/// A changed creative gets a new address, so no file ever needs another version.
constexpr std::uint32_t AssetVersion = 1;

}  // namespace

bool AssetsDownloadManager::IsQueued(const std::string& assetUrl) const {
    const std::scoped_lock lock(_requestLock);
    return std::ranges::count(_queue, assetUrl, &Waiting::remoteUrl) > 0;
}

void AssetsDownloadManager::QueueAssetDownload(const std::string& remoteUrl, bool isContent, std::shared_ptr<AdData> ad,
                                               float priority) {
    const std::scoped_lock lock(_requestLock);
    const auto [entry, isNew] = _requests.try_emplace(remoteUrl);
    AssetRequest& request = entry->second;
    std::string& path = isContent ? ad->localContentAssetUrl : ad->localHostAssetUrl;
    if (request.localUrl.empty()) {
        request.elements.emplace_back(ad, &path);
    } else {
        path = request.localUrl;
    }

    if (isNew) {
        _queue.push_back({remoteUrl, priority});
    } else if (const auto waiting = std::ranges::find(_queue, remoteUrl, &Waiting::remoteUrl);
               waiting != _queue.end()) {
        waiting->priority = std::min(waiting->priority, priority) * 0.5f;
    }
    ProcessNextQueueElement();
}

void AssetsDownloadManager::StopAllDownloads() {
    const std::scoped_lock lock(_requestLock);
    _queue.clear();
}

void AssetsDownloadManager::ProcessNextQueueElement() {
    if (_activeDownloads >= _maximumActiveDownloads || _queue.empty()) return;
    ++_activeDownloads;
    const auto next = std::ranges::min_element(_queue, {}, &Waiting::priority);
    const std::string url = std::move(next->remoteUrl);
    _queue.erase(next);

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
    const std::scoped_lock lock(_requestLock);
    if (const auto entry = _requests.find(remoteUrl); entry != _requests.end()) {
        entry->second.localUrl = localUrl;
        for (const auto& path : std::exchange(entry->second.elements, {})) *path = localUrl;
    } else {
        Log::WarningFormat("[CP] Could not find matching request for url {0}", remoteUrl);
    }
    --_activeDownloads;
    ProcessNextQueueElement();
}

void AssetsDownloadManager::OnFailed(const std::string& remoteUrl) {
    const std::scoped_lock lock(_requestLock);
    --_activeDownloads;
    Log::ErrorFormat("[CP] Could not download asset {0}", remoteUrl);
    ProcessNextQueueElement();
}

}  // namespace Nembril::CrossPromo
