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
    virtual void SetStatusCode(int value) = 0;
    virtual const std::string& Error() const = 0;
    /// Absolute. After a success it has the extension that the file was given.
    virtual std::string DestinationPath() const = 0;
    /// Relative to the persistent folder; none unless the file has really been downloaded.
    virtual const std::optional<std::string>& DownloadedFileLocation() const = 0;
    virtual const std::string& FileUrl() const = 0;

    virtual void StartDownload(DownloadCallbacks listeners = {}) = 0;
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

    bool IsDone() const override { return isDone; }
    bool IsSuccessful() const override { return isSuccessful; }
    int StatusCode() const override { return statusCode; }
    void SetStatusCode(int value) override { statusCode = value; }
    const std::string& Error() const override { return error; }
    std::string DestinationPath() const override;
    const std::optional<std::string>& DownloadedFileLocation() const override { return downloadedFileLocation; }
    const std::string& FileUrl() const override;

    void StartDownload(DownloadCallbacks listeners = {}) override;
    void CancelDownload() override;
    /// Cancels the download and ends it at once, as the transfer's report of the cancellation would end it later.
    void EndCanceled();
    /// Ends it with that status in place of a download, and tells the callbacks.
    void Answer(int status, DownloadCallbacks listeners);

private:
    void OnDownloaded();
    bool Store(const std::optional<std::string>& mimeType, const std::string& extension);
    void Fail(int status, std::string message = {});
    void Finish(int status);

    std::shared_ptr<FileDownloadRequest> fileDownloadRequest;
    std::string relativeSavePath;
    std::uint32_t version;
    DownloadCallbacks callbacks;
    std::optional<std::string> downloadedFileLocation;
    std::string error;
    int statusCode = AssetsRequestStatusCode::Success;
    bool downloadStarted = false;
    bool isDone = false;
    bool isSuccessful = false;
};

}  // namespace Nembril::Assets
