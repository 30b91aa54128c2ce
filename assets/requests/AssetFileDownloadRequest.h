#pragma once

#include "assets/requests/AssetsRequestStatusCode.h"
#include "framework/modules/IAssetsService.h"

namespace Nembril {
class FileDownloadRequest;
}  // namespace Nembril

namespace Nembril::Assets {

/// The download of one file into the cache. It runs once. A failed one never has the status `Success`.
class IAssetFileDownloadRequest : public Trackable {
public:
    virtual bool IsDone() const = 0;
    virtual bool IsSuccessful() const = 0;
    virtual int StatusCode() const = 0;
    virtual void SetStatusCode(int statusCode) = 0;
    virtual const std::string& Error() const = 0;
    /// Absolute. After a success it has the extension that the file was given.
    virtual std::string DestinationPath() const = 0;
    /// Relative to the persistent folder; none unless the file has really been downloaded.
    virtual const std::optional<std::string>& DownloadedFileLocation() const = 0;
    virtual const std::string& FileUrl() const = 0;

    virtual void StartDownload(DownloadCallbacks callbacks = {}) = 0;
    /// The failure is reported later.
    virtual void CancelDownload() = 0;
};

/// A success replaces whatever was cached at its path, and a failed download leaves neither file nor record there.
/// Make it with `std::make_shared`; dropping it ends the download unheard.
class AssetFileDownloadRequest final : public IAssetFileDownloadRequest,
                                       public std::enable_shared_from_this<AssetFileDownloadRequest> {
public:
    /// The time-out is in milliseconds.
    AssetFileDownloadRequest(std::string url, std::string relativeSavePath, std::uint32_t version, int timeout);
    ~AssetFileDownloadRequest() override;

    bool IsDone() const override { return _isDone; }
    bool IsSuccessful() const override { return _isSuccessful; }
    int StatusCode() const override { return _statusCode; }
    void SetStatusCode(int statusCode) override { _statusCode = statusCode; }
    const std::string& Error() const override { return _error; }
    std::string DestinationPath() const override;
    const std::optional<std::string>& DownloadedFileLocation() const override { return _downloadedFileLocation; }
    const std::string& FileUrl() const override;

    void StartDownload(DownloadCallbacks callbacks = {}) override;
    void CancelDownload() override;
    /// Ends it with that status in place of a download, and tells the callbacks.
    void Answer(int statusCode, DownloadCallbacks callbacks);

private:
    void OnDownloaded();
    bool Store(const std::optional<std::string>& mimeType, const std::string& extension);
    void Fail(int statusCode, std::string error = {});
    void Finish(int statusCode);

    std::shared_ptr<FileDownloadRequest> _fileDownloadRequest;
    std::string _relativeSavePath;
    std::uint32_t _version;
    DownloadCallbacks _callbacks;
    std::optional<std::string> _downloadedFileLocation;
    std::string _error;
    int _statusCode = AssetsRequestStatusCode::Success;
    bool _downloadStarted = false;
    bool _isDone = false;
    bool _isSuccessful = false;
};

}  // namespace Nembril::Assets
