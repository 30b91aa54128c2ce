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
    virtual void SetError(std::string error) = 0;
    /// An `AssetsRequestStatusCode`.
    virtual int StatusCode() const = 0;
    virtual void SetStatusCode(int statusCode) = 0;
    /// From 0 to 1.
    virtual float Progress() const = 0;
    /// Ends the request at once, and once more when its download reports the cancellation.
    virtual void CancelDownload() = 0;
};

class AssetRequest : public virtual IAssetRequest {
public:
    AssetRequestState State() const final { return _state; }
    void SetState(AssetRequestState state) { _state = state; }
    bool IsDone() const final { return _isDone; }
    bool IsSuccessful() const final { return _isSuccessful; }
    const std::string& Error() const final { return _error; }
    void SetError(std::string error) final { _error = std::move(error); }
    int StatusCode() const final { return _statusCode; }
    void SetStatusCode(int statusCode) final { _statusCode = statusCode; }
    float Progress() const final { return _progress; }
    void SetProgress(float progress);

    /// Null when no download was needed.
    const std::shared_ptr<IAssetFileDownloadRequest>& FileDownloadRequest() const { return _fileDownloadRequest; }
    void SetFileDownloadRequest(std::shared_ptr<IAssetFileDownloadRequest> download) {
        _fileDownloadRequest = std::move(download);
    }

    void Finish(bool success);
    void Fail(int statusCode, std::string error);
    void CancelDownload() final;

private:
    virtual void OnProgressUpdated() {}
    virtual void OnFinished() {}
    void End(bool success);

    std::shared_ptr<IAssetFileDownloadRequest> _fileDownloadRequest;
    AssetRequestState _state = AssetRequestState::Idle;
    std::string _error;
    int _statusCode = AssetsRequestStatusCode::Success;
    float _progress = 0.f;
    bool _isDone = false;
    bool _isSuccessful = false;
};

}  // namespace Nembril::Assets
