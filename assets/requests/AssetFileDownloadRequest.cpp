#include "assets/requests/AssetFileDownloadRequest.h"

#include "assets/cache/AssetsUtility.h"
#include "assets/cache/Cache.h"
#include "framework/http/FileDownloadRequest.h"
#include "framework/log/Log.h"

namespace Nembril::Assets {

using namespace AssetsRequestStatusCode;
using Cache::CacheTargetDirectory;

namespace {

/// What a file download that has been cancelled reports.
constexpr const char* CanceledDownloadError = "Request has been cancelled.";

}  // namespace

AssetFileDownloadRequest::AssetFileDownloadRequest(std::string url, std::string relativeSavePath, std::uint32_t version,
                                                   int timeout)
    : fileDownloadRequest(
          std::make_shared<FileDownloadRequest>(std::move(url), relativeSavePath, CacheTargetDirectory, timeout)),
      relativeSavePath(std::move(relativeSavePath)),
      version(version) {
    fileDownloadRequest->DispatchEventsInMainThread = true;
    fileDownloadRequest->OverwriteIfExists = true;
}

AssetFileDownloadRequest::~AssetFileDownloadRequest() {
    fileDownloadRequest->CancelDownload();
}

std::string AssetFileDownloadRequest::DestinationPath() const {
    return Cache::GlobalPathOf(relativeSavePath);
}

const std::string& AssetFileDownloadRequest::FileUrl() const {
    return fileDownloadRequest->FileUrl();
}

void AssetFileDownloadRequest::StartDownload(DownloadCallbacks listeners) {
    if (isDone) return Log::Error("The download process has already been finalized.");
    if (std::exchange(downloadStarted, true)) return Log::Error("The download process has already been started");

    callbacks = std::move(listeners);
    FileDownloadRequest& download = *fileDownloadRequest;
    if (callbacks.progressChangedTo) download.DownloadProgressChangedTo.Subscribe(this, callbacks.progressChangedTo);
    download.Succeded.Subscribe(this, [this] { OnDownloaded(); });
    download.Failed.Subscribe(
        this, [this, &download] { Fail(AnalyzeFileDownloaderStatusCode(download.StatusCode()), download.Error()); });
    try {
        download.StartDownload();
    } catch (const std::filesystem::filesystem_error& failure) {
        Fail(ResourceSaveFailed, failure.what());
    }
}

void AssetFileDownloadRequest::CancelDownload() {
    fileDownloadRequest->CancelDownload();
}

void AssetFileDownloadRequest::EndCanceled() {
    if (isDone) return;
    fileDownloadRequest->CancelDownload();
    fileDownloadRequest->DownloadProgressChangedTo.Unsubscribe(this);
    fileDownloadRequest->Succeded.Unsubscribe(this);
    fileDownloadRequest->Failed.Unsubscribe(this);
    Fail(WebRequestCanceled, CanceledDownloadError);
}

void AssetFileDownloadRequest::Answer(int status, DownloadCallbacks listeners) {
    callbacks = std::move(listeners);
    if (callbacks.progressChangedTo) callbacks.progressChangedTo(1.f);
    Finish(status);
}

void AssetFileDownloadRequest::OnDownloaded() {
    const auto mimeType = fileDownloadRequest->Request().ResponseHeaders().Find("Content-Type");
    const std::string extension(AssetsUtility::ExtensionFor(mimeType.value_or("")));
    // Of two downloads of one address that end together, the first has stored the bytes of both.
    const bool isStored = !FileUtility::FileExists(relativeSavePath, CacheTargetDirectory) &&
                          Cache::IsCachedVersionUpToDate(relativeSavePath, version);
    if (!isStored && !Store(mimeType, extension)) {
        Log::ErrorFormat("Could not create meta file for asset '{0}' in version '{1}'. The file might be corrupted.",
                         relativeSavePath, version);
        return Fail(ResourceSaveFailed);
    }
    downloadedFileLocation = relativeSavePath = Cache::PathOfFile(relativeSavePath);
    Cache::MarkAccessed(relativeSavePath);
    Finish(Success);
}

bool AssetFileDownloadRequest::Store(const std::optional<std::string>& mimeType, const std::string& extension) {
    const std::string finalPath = relativeSavePath + extension;
    try {
        // Old files go before the record is written, so that a crash in between cannot pass one off as new.
        for (const std::string& old : {Cache::PathOfFile(relativeSavePath), finalPath}) {
            if (old != relativeSavePath) FileUtility::DeleteFile(old, CacheTargetDirectory);
        }
        Cache::CreateFileMeta(relativeSavePath, version, mimeType, extension);
        return extension.empty() || FileUtility::MoveFile(relativeSavePath, finalPath, CacheTargetDirectory);
    } catch (const std::exception&) {
        return false;
    }
}

void AssetFileDownloadRequest::Fail(int status, std::string message) {
    Cache::DeleteFile(relativeSavePath, true);
    error = std::move(message);
    Finish(status);
}

void AssetFileDownloadRequest::Finish(int status) {
    const auto keptAlive = shared_from_this();
    const DownloadCallbacks listeners = std::exchange(callbacks, {});
    isDone = true;
    isSuccessful = status == Success;
    statusCode = status;
    if (isSuccessful) {
        if (listeners.succeeded) listeners.succeeded(*this);
        return;
    }
    if (error.empty()) error = *GetMessage(status);
    if (listeners.failed) listeners.failed(this);
}

}  // namespace Nembril::Assets
