#pragma once

#include "assets/requests/AssetFileDownloadRequest.h"

namespace Nembril::Assets {

enum class AssetRequestState { Idle = 0, Downloading = 1, Loading = 2 };

/// The course and the outcome of one download or load. Requests are not reused.
class IAssetRequest : public Trackable {
public:
    virtual AssetRequestState State() const = 0;
    virtual bool IsDone() const = 0;
    virtual bool IsSuccessful() const = 0;
    virtual const std::string& Error() const = 0;
    virtual void SetError(std::string value) = 0;
    /// An `AssetsRequestStatusCode`.
    virtual int StatusCode() const = 0;
    virtual void SetStatusCode(int value) = 0;
    /// From 0 to 1.
    virtual float Progress() const = 0;
    /// Ends the request at once, and once more when its download reports the cancellation.
    virtual void CancelDownload() = 0;
};

class AssetRequest : public virtual IAssetRequest {
public:
    AssetRequestState State() const final { return state; }
    void SetState(AssetRequestState value) { state = value; }
    bool IsDone() const final { return isDone; }
    bool IsSuccessful() const final { return isSuccessful; }
    const std::string& Error() const final { return error; }
    void SetError(std::string value) final { error = std::move(value); }
    int StatusCode() const final { return statusCode; }
    void SetStatusCode(int value) final { statusCode = value; }
    float Progress() const final { return progress; }
    void SetProgress(float value);

    /// Null when no download was needed.
    const std::shared_ptr<IAssetFileDownloadRequest>& FileDownloadRequest() const { return fileDownloadRequest; }
    void SetFileDownloadRequest(std::shared_ptr<IAssetFileDownloadRequest> download) {
        fileDownloadRequest = std::move(download);
    }

    void Finish(bool success);
    void Fail(int status, std::string message);
    void CancelDownload() final;

private:
    virtual void OnProgressUpdated() {}
    virtual void OnFinished() {}
    void End(bool success);

    std::shared_ptr<IAssetFileDownloadRequest> fileDownloadRequest;
    AssetRequestState state = AssetRequestState::Idle;
    std::string error;
    int statusCode = AssetsRequestStatusCode::Success;
    float progress = 0.f;
    bool isDone = false;
    bool isSuccessful = false;
};

}  // namespace Nembril::Assets
