#include "assets/requests/AssetRequest.h"

#include "framework/log/Log.h"

namespace Nembril::Assets {

using namespace AssetsRequestStatusCode;

void AssetRequest::SetProgress(float progress) {
    _progress = progress;
    OnProgressUpdated();
}

void AssetRequest::Finish(bool success) {
    if (success) {
        Log::Info("Asset request has been completed.");
    } else if (_error.empty()) {
        _error = "Unknown texture request error.";
        _statusCode = UnknownError;
        Log::Error("Asset request finished with an unknown error.");
    } else {
        Log::ErrorFormat("Asset request finished with an error: \"{0}\".", _error);
    }
    End(success);
}

void AssetRequest::Fail(int statusCode, std::string error) {
    _statusCode = statusCode;
    _error = std::move(error);
    Finish(false);
}

void AssetRequest::CancelDownload() {
    if (_state != AssetRequestState::Downloading) {
        return Log::Warning("Cannot cancel request which is currently not downloading file.");
    }
    _fileDownloadRequest->CancelDownload();
    _statusCode = ClientClosedRequest;
    _error = *GetMessage(ClientClosedRequest);
    End(false);
}

void AssetRequest::End(bool success) {
    _isSuccessful = success;
    SetProgress(1.f);
    _isDone = true;
    _state = AssetRequestState::Idle;
    OnFinished();
}

}  // namespace Nembril::Assets
