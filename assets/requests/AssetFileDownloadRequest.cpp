#include "assets/requests/AssetFileDownloadRequest.h"

#include "assets/cache/AssetsUtility.h"
#include "assets/cache/Cache.h"
#include "framework/http/FileDownloadRequest.h"
#include "framework/log/Log.h"

namespace Nembril::Assets {

using namespace AssetsRequestStatusCode;
using Cache::CacheTargetDirectory;

AssetFileDownloadRequest::AssetFileDownloadRequest(std::string url, std::string relativeSavePath, std::uint32_t version,
                                                   int timeout)
    : _fileDownloadRequest(
          std::make_shared<FileDownloadRequest>(std::move(url), relativeSavePath, CacheTargetDirectory, timeout)),
      _relativeSavePath(std::move(relativeSavePath)),
      _version(version) {
    _fileDownloadRequest->DispatchEventsInMainThread = true;
    _fileDownloadRequest->OverwriteIfExists = true;
}

AssetFileDownloadRequest::~AssetFileDownloadRequest() {
    _fileDownloadRequest->CancelDownload();
}

std::string AssetFileDownloadRequest::DestinationPath() const {
    return Cache::GlobalPathOf(_relativeSavePath);
}

const std::string& AssetFileDownloadRequest::FileUrl() const {
    return _fileDownloadRequest->FileUrl();
}

void AssetFileDownloadRequest::StartDownload(DownloadCallbacks callbacks) {
    if (_isDone) return Log::Error("The download process has already been finalized.");
    if (std::exchange(_downloadStarted, true)) return Log::Error("The download process has already been started");

    _callbacks = std::move(callbacks);
    FileDownloadRequest& download = *_fileDownloadRequest;
    if (_callbacks.progressChangedTo) download.DownloadProgressChangedTo.Subscribe(this, _callbacks.progressChangedTo);
    download.Succeded.Subscribe(this, [this] { OnDownloaded(); });
    download.Failed.Subscribe(
        this, [this, &download] { Fail(AnalyzeFileDownloaderStatusCode(download.StatusCode()), download.Error()); });
    try {
        download.StartDownload();
    } catch (const std::filesystem::filesystem_error& error) {
        Fail(ResourceSaveFailed, error.what());
    }
}

void AssetFileDownloadRequest::CancelDownload() {
    _fileDownloadRequest->CancelDownload();
}

void AssetFileDownloadRequest::Answer(int statusCode, DownloadCallbacks callbacks) {
    _callbacks = std::move(callbacks);
    if (_callbacks.progressChangedTo) _callbacks.progressChangedTo(1.f);
    Finish(statusCode);
}

void AssetFileDownloadRequest::OnDownloaded() {
    const auto mimeType = _fileDownloadRequest->Request().ResponseHeaders().Find("Content-Type");
    const std::string extension(AssetsUtility::ExtensionFor(mimeType.value_or("")));
    // Of two downloads of one address that end together, the first has stored the bytes of both.
    const bool isStored = !FileUtility::FileExists(_relativeSavePath, CacheTargetDirectory) &&
                          Cache::IsCachedVersionUpToDate(_relativeSavePath, _version);
    if (!isStored && !Store(mimeType, extension)) {
        Log::ErrorFormat("Could not create meta file for asset '{0}' in version '{1}'. The file might be corrupted.",
                         _relativeSavePath, _version);
        return Fail(ResourceSaveFailed);
    }
    _downloadedFileLocation = _relativeSavePath = Cache::PathOfFile(_relativeSavePath);
    Cache::MarkAccessed(_relativeSavePath);
    Finish(Success);
}

bool AssetFileDownloadRequest::Store(const std::optional<std::string>& mimeType, const std::string& extension) {
    const std::string finalPath = _relativeSavePath + extension;
    try {
        // Old files go before the record is written, so that a crash in between cannot pass one off as new.
        for (const std::string& old : {Cache::PathOfFile(_relativeSavePath), finalPath}) {
            if (old != _relativeSavePath) FileUtility::DeleteFile(old, CacheTargetDirectory);
        }
        Cache::CreateFileMeta(_relativeSavePath, _version, mimeType, extension);
        return extension.empty() || FileUtility::MoveFile(_relativeSavePath, finalPath, CacheTargetDirectory);
    } catch (const std::exception&) {
        return false;
    }
}

void AssetFileDownloadRequest::Fail(int statusCode, std::string error) {
    Cache::DeleteFile(_relativeSavePath, true);
    _error = std::move(error);
    Finish(statusCode);
}

void AssetFileDownloadRequest::Finish(int statusCode) {
    const auto keptAlive = shared_from_this();
    const DownloadCallbacks callbacks = std::exchange(_callbacks, {});
    _isDone = true;
    _isSuccessful = statusCode == Success;
    _statusCode = statusCode;
    if (_isSuccessful) {
        if (callbacks.succeeded) callbacks.succeeded(*this);
        return;
    }
    if (_error.empty()) _error = *GetMessage(statusCode);
    if (callbacks.failed) callbacks.failed(this);
}

}  // namespace Nembril::Assets
