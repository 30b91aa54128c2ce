#include "assets/requests/AssetRequest.h"

#include "framework/log/Log.h"

namespace Nembril::Assets {

using namespace AssetsRequestStatusCode;

void AssetRequest::SetProgress(float value) {
    progress = value;
    OnProgressUpdated();
}

void AssetRequest::Finish(bool success) {
    if (success) {
        Log::Info("Asset request has been completed.");
    } else if (error.empty()) {
        error = "Unknown texture request error.";
        statusCode = UnknownError;
        Log::Error("Asset request finished with an unknown error.");
    } else {
        Log::ErrorFormat("Asset request finished with an error: \"{0}\".", error);
    }
    End(success);
}

void AssetRequest::Fail(int status, std::string message) {
    statusCode = status;
    error = std::move(message);
    Finish(false);
}

void AssetRequest::CancelDownload() {
    if (state != AssetRequestState::Downloading) {
        return Log::Warning("Cannot cancel request which is currently not downloading file.");
    }
    fileDownloadRequest->CancelDownload();
    statusCode = ClientClosedRequest;
    error = *GetMessage(ClientClosedRequest);
    End(false);
}

void AssetRequest::End(bool success) {
    isSuccessful = success;
    SetProgress(1.f);
    isDone = true;
    state = AssetRequestState::Idle;
    OnFinished();
}

}  // namespace Nembril::Assets
