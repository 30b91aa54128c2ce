#pragma once

#include <mutex>

#include "crosspromo/queues/AdData.h"

namespace Nembril::CrossPromo {

/// Fetches the ads' files into the cache: each address once in a run, however many ads want it and also when it fails,
/// and only so many at a time. The smallest priority goes first, and an address that is wanted again moves ahead.
class AssetsDownloadManager final : public Trackable {
public:
    /// Whether the address is waiting to start.
    bool IsQueued(const std::string& assetUrl) const;
    /// The ad is given the local path when there is one, which may be inside this call.
    void QueueAssetDownload(const std::string& remoteUrl, bool isContent, std::shared_ptr<AdData> ad, float priority);
    /// Drops the downloads that have not started.
    void StopAllDownloads();

    int MaximumActiveDownloads() const { return maximumActiveDownloads; }
    void SetMaximumActiveDownloads(int count) { maximumActiveDownloads = count; }

private:
    struct AssetRequest {
        std::string localUrl;
        /// The ads' paths that wait for this file.
        std::vector<std::shared_ptr<std::string>> elements;
    };
    struct Waiting {
        std::string remoteUrl;
        float priority;
    };

    void ProcessNextQueueElement();
    void OnSucceeded(const std::string& remoteUrl, const std::string& localUrl);
    void OnFailed(const std::string& remoteUrl);

    /// Recursive, since a cached file is reported inside the call that asks for it.
    mutable std::recursive_mutex requestLock;
    std::map<std::string, AssetRequest> requests;
    /// In order of arrival.
    std::vector<Waiting> queue;
    int activeDownloads = 0;
    std::atomic<int> maximumActiveDownloads = 3;
};

}  // namespace Nembril::CrossPromo
