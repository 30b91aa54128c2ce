/*
 * Checks the destination, makes its folder and then hands the transfer to the client, whose two
 * callbacks carry the rest of the work. The outcome is stored first, `completed` is set next, and
 * the events go out last, so a listener already finds the final state. Failures found before the
 * transfer and those reported by it meet in `FailRequest`. Every event passes through
 * `ExecuteEvent`, which picks the thread.
 */
#include "framework/http/FileDownloadRequest.h"

#include "framework/log/Log.h"
#include "framework/threads/ThreadUtility.h"

namespace Nembril {
namespace {

using namespace FileDownloaderStatusCode;
using ::Platform::HttpFailure;
using ::Platform::HttpResponse;

// Covers both a full device and a used-up quota. An error code that holds no error has the value 0
// and gives false.
bool IsDiskFull(std::error_code error) {
    return error.value() == ENOSPC || error.value() == EDQUOT;
}

}  // namespace

FileDownloadRequest::FileDownloadRequest(std::string fileUrl, std::string destinationPath, int timeout)
    : fileUrl(std::move(fileUrl)), destinationPath(std::move(destinationPath)) {
    request.Timeout = timeout;
}

FileDownloadRequest::FileDownloadRequest(std::string fileUrl, std::string_view destinationPath,
                                         TargetDirectory directory, int timeout)
    : FileDownloadRequest(std::move(fileUrl), FileUtility::GetGlobalPathToFile(destinationPath, directory), timeout) {}

// An address that ends in "/files/a.zip" gives "a.zip". Without any slash `rfind` returns `npos`,
// which wraps to 0 when 1 is added, so the whole address becomes the name.
FileDownloadRequest::FileDownloadRequest(const std::string& fileUrl, TargetDirectory directory, int timeout)
    : FileDownloadRequest(fileUrl, fileUrl.substr(fileUrl.rfind('/') + 1), directory, timeout) {}

void FileDownloadRequest::StartDownload() {
    // This failure is raised inside `StartDownload`, so without main-thread dispatch the listeners
    // run before it returns and must have subscribed earlier.
    if (!OverwriteIfExists && FileUtility::FileExists(destinationPath, TargetDirectory::Global)) {
        return FailRequest(Format("Destination target file ({0}) exists. Set OverwriteIfExists to true, if you want "
                                  "to enable file overwrites.",
                                  destinationPath),
                           FileAlreadyExist);
    }
    try {
        // A bare name such as "a.zip" has an empty parent path; `absolute` puts the current
        // directory in front, so there is a folder to make.
        std::filesystem::create_directories(std::filesystem::absolute(destinationPath).parent_path());
    } catch (const std::filesystem::filesystem_error& failure) {
        // Any other error leaves through the exception alone: no event is raised and `completed`
        // stays false.
        if (!IsDiskFull(failure.code())) throw;
        return FailForFullDisk();
    }
    // The bound callbacks share ownership, so the caller may drop its pointer during the transfer.
    // `shared_from_this` throws if no `shared_ptr` owns the request.
    const auto self = shared_from_this();
    request.DownloadFileAsync(fileUrl, destinationPath, std::bind_front(&FileDownloadRequest::OnProgress, self),
                              std::bind_front(&FileDownloadRequest::OnCompleted, self));
}

void FileDownloadRequest::OnProgress(int percent) {
    // Stored before the events, so a listener without an argument can read the new value: 45
    // percent becomes 0.45.
    progress = static_cast<float>(percent) / 100.f;
    ExecuteEvent(DownloadProgressChanged.Bind());
    ExecuteEvent(DownloadProgressChangedTo.Bind(progress));
}

void FileDownloadRequest::OnCompleted(const HttpResponse& response, std::error_code fileError) {
    // File errors are tested before the response, because the server may have answered well while
    // the writing failed.
    if (IsDiskFull(fileError)) {
        FailForFullDisk();
    } else if (fileError) {
        FailRequest(
            Format("Unhandled IO exception during file download.\n{0}: {1} ", destinationPath, fileError.message()),
            FileSaveFailed);
    } else if (response.failure == HttpFailure::Refused) {
        FailRequest(Format("Unhandled exception during file download.\n{0} ", response.failureText), FileSaveFailed);
    } else if (response.failure == HttpFailure::Timeout) {
        FailRequest(std::string(*GetMessage(Timeout)), Timeout);
    } else if (response.failure == HttpFailure::Canceled) {
        FailRequest("Request has been cancelled.", WebRequestCanceled);
    } else if (!response.IsSuccess()) {
        // With no response the client's status is 400, which maps to `BadWebRequest`; a 503 maps
        // to `ServerError`.
        FailRequest(response.Describe(), AnalyzeHttpStatusCode(request.StatusCode()));
    } else {
        completed = true;
        ExecuteEvent(Succeded.Bind());
        ExecuteEvent(Executed.Bind());
    }
}

void FileDownloadRequest::FailForFullDisk() {
    Log::Error("Can't start download, because disk is full");
    FailRequest("There is no space on the disk to download the file", NoSpaceOnDisk);
}

void FileDownloadRequest::FailRequest(std::string errorMessage, int statusCode) {
    error = std::move(errorMessage);
    // Keeps a failure from reporting `Success`: a failed transfer with status 200 is analysed as 0
    // and stored here as 1.
    this->statusCode = statusCode == Success ? UnknownError : statusCode;
    // Must follow the two assignments above, since readers on other threads test this atomic
    // before they touch those plain fields.
    completed = true;
    ExecuteEvent(Failed.Bind());
    ExecuteEvent(Executed.Bind());
}

void FileDownloadRequest::ExecuteEvent(std::function<void()> call) {
    // `Bind` gives an empty function when nobody listens, and calling that would throw.
    if (!call) return;
    if (!DispatchEventsInMainThread) return call();
    ThreadUtility::AddAwaitingCallback([keptAlive = shared_from_this(), call = std::move(call)] { call(); });
}

}  // namespace Nembril
