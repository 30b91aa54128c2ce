/*
 * Downloads files and keeps track of the transfers under way. A call is answered at once when a
 * local copy will do; otherwise it goes through Start, which enters the download in `running`
 * until its final callback returns. Downloads that serve an AssetRequest take the longer Start,
 * which adds the request's own updates ahead of the caller's callbacks and then hands over to the
 * shorter one.
 */
#include "assets/AssetsService.h"
#include "assets/cache/AssetsUtility.h"
#include "assets/cache/Cache.h"
#include "framework/log/Log.h"

namespace Nembril::Assets {
namespace {

using namespace AssetsRequestStatusCode;

/// Makes the callback run `first` ahead of whatever it did.
template <class Argument, class First>
void Prepend(std::function<void(Argument)>& callback, First first) {
    // The old callback is moved into the closure before the closure replaces it. It may be empty,
    // hence the test before the call.
    callback = [first = std::move(first), then = std::move(callback)](Argument argument) {
        first(argument);
        if (then) then(argument);
    };
}

}  // namespace

void AssetsService::DownloadResource(const ResourceName& name, DownloadCallbacks callbacks) {
    const ConfiguredFile file = Find(name);
    const auto newDownload = [&, url = file.Url()](std::string path) {
        return NewDownload(url, std::move(path), file.variant.requiredVersion);
    };
    // The former file is tried only when there is no usable copy. The download made for the answer
    // is never started and never enters `running`.
    if (IsResourceUpToDate(name) || file.TakeOverFormerFile()) {
        return newDownload(Cache::PathOfFile(file.CachePath()))->Answer(Success, std::move(callbacks));
    }
    const Download download = newDownload(file.CachePath());
    if (file.variant.IsDownloading()) return download->Answer(AlreadyDownloading, std::move(callbacks));

    // This request loads nothing; it lets the variant show that it is being downloaded. The
    // variant holds it weakly, so the entry in `running` is what keeps it alive after this method
    // returns.
    const auto request = std::make_shared<AssetRequest>();
    file.variant.lastDownloader = request;
    // Success is added here and not in Start, because a request that also loads its file must not
    // finish when the transfer does.
    Prepend(callbacks.succeeded, [request = Ref(*request)](IAssetFileDownloadRequest&) {
        request->SetStatusCode(Success);
        request->Finish(true);
    });
    Log::InfoFormat("Downloading resource {0} from remote server...", file);
    Start(download, request, std::move(callbacks));
}

void AssetsService::DownloadTemporaryResource(const std::string& url, std::uint32_t resourceVersion,
                                              DownloadCallbacks callbacks) {
    if (url.empty()) {
        Log::ErrorFormat("Invalid url `{0}`.", url);
        // No download object exists at this point, so `failed` receives null and has to allow for
        // it.
        if (callbacks.progressChangedTo) callbacks.progressChangedTo(1.f);
        if (callbacks.failed) callbacks.failed(nullptr);
        return;
    }
    bool isUpToDate = false;
    const auto cachedPath = Cache::GetCachedFilePathForUrl(url, resourceVersion, isUpToDate);
    if (isUpToDate) return NewDownload(url, *cachedPath, resourceVersion)->Answer(Success, std::move(callbacks));

    Log::InfoFormat("Downloading resource \"{0}\" from remote server...", url);
    Start(NewDownload(url, AssetsUtility::GetTemporaryBasePath(url), resourceVersion), std::move(callbacks));
}

AssetsService::Download AssetsService::NewDownload(std::string url, std::string relativeSavePath,
                                                   std::uint32_t version) const {
    return std::make_shared<AssetFileDownloadRequest>(std::move(url), std::move(relativeSavePath), version,
                                                      ConfigNode().timeout);
}

void AssetsService::Start(const Download& download, DownloadCallbacks callbacks) {
    // The entry is held until the callback has returned, since it may be all that keeps the request alive.
    const auto releasing = [this, weak = std::weak_ptr(download)](auto callback) {
        return [this, weak, callback = std::move(callback)](auto&& argument) {
            const auto entry = running.extract(weak.lock());
            if (callback) callback(argument);
        };
    };
    // Leaves an entry made by the other Start as it is, along with its request; a plain download
    // gets a null request.
    running.try_emplace(download);
    download->StartDownload({std::move(callbacks.progressChangedTo), releasing(std::move(callbacks.succeeded)),
                             releasing(std::move(callbacks.failed))});
}

void AssetsService::Start(const Download& download, const Request& request, DownloadCallbacks callbacks) {
    request->SetState(AssetRequestState::Downloading);
    request->SetFileDownloadRequest(download);
    Prepend(callbacks.progressChangedTo, [request = Ref(*request)](float progress) {
        // Progress that comes after the request has finished, for instance through a cancel, must
        // not alter it.
        if (request && !request->IsDone()) request->SetProgress(progress);
    });
    Prepend(callbacks.failed, [request = Ref(*request)](IAssetFileDownloadRequest* failed) {
        request->Fail(failed->StatusCode(), failed->Error());
    });
    // Has to precede the other Start, which would otherwise enter the download without its
    // request.
    running[download] = request;
    Start(download, std::move(callbacks));
}

}  // namespace Nembril::Assets
