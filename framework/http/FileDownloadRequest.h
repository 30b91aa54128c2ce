#pragma once

#include "framework/files/FileUtility.h"
#include "framework/http/CoreWebClient.h"
#include "framework/http/FileDownloaderStatusCode.h"
#include "framework/http/RequestEvent.h"

namespace Nembril {

/// Downloads one address into one file, once. It ends in exactly one of `Succeded` and `Failed`, followed by
/// `Executed`, with the outcome set before them. With main-thread dispatch every event comes in a later frame, in
/// order; otherwise on the thread that raised it. Make it with `std::make_shared`: it keeps itself alive until its
/// events have been heard. Time-outs are in milliseconds.
class FileDownloadRequest final : public std::enable_shared_from_this<FileDownloadRequest> {
public:
    static inline std::atomic<bool> DispatchEventsToMainThreadByDefault = false;

    FileDownloadRequest(std::string fileUrl, std::string destinationPath, int timeout = CoreWebClient::DefaultTimeout);
    FileDownloadRequest(std::string fileUrl, std::string_view destinationPath, TargetDirectory directory,
                        int timeout = CoreWebClient::DefaultTimeout);
    /// Names the file after the address's last segment.
    FileDownloadRequest(const std::string& fileUrl, TargetDirectory directory,
                        int timeout = CoreWebClient::DefaultTimeout);

    /// Throws `std::filesystem::filesystem_error` when the destination's folder cannot be made, unless the disk is
    /// full.
    void StartDownload();
    void CancelDownload() { request.CancelAsync(); }

    const std::string& FileUrl() const { return fileUrl; }
    const std::string& DestinationPath() const { return destinationPath; }
    const CoreWebClient& Request() const { return request; }

    /// From 0 to 1; stays 0 when the server announces no length.
    float DownloadProgress() const { return progress; }
    bool Completed() const { return completed; }
    /// Empty unless the download has failed.
    std::string Error() const { return completed ? error : std::string(); }
    /// A `FileDownloaderStatusCode`, once completed.
    int StatusCode() const { return completed ? statusCode : 0; }

    // Set these before the start.
    bool OverwriteIfExists = false;
    bool DispatchEventsInMainThread = DispatchEventsToMainThreadByDefault;

    RequestEvent<float> DownloadProgressChangedTo;
    RequestEvent<> DownloadProgressChanged;
    RequestEvent<> Succeded;
    RequestEvent<> Failed;
    RequestEvent<> Executed;

private:
    void OnProgress(int percent);
    void OnCompleted(const ::Platform::HttpResponse& response, std::error_code fileError);
    void FailForFullDisk();
    void FailRequest(std::string errorMessage, int statusCode);
    void ExecuteEvent(std::function<void()> call);

    std::string fileUrl;
    std::string destinationPath;
    CoreWebClient request;
    std::atomic<float> progress = 0.f;
    /// Publishes the two fields below.
    std::atomic<bool> completed = false;
    std::string error;
    int statusCode = FileDownloaderStatusCode::Success;
};

}  // namespace Nembril
