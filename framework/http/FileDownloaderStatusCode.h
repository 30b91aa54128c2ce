/*
 * Gives the numeric outcomes of a file download, a fixed text for each, and the mapping from an
 * HTTP status to one of them.
 */
#pragma once

#include <optional>
#include <string_view>

/// How a file download ended.
namespace Nembril::FileDownloaderStatusCode {

inline constexpr int Success = 0;
inline constexpr int UnknownError = 1;
inline constexpr int Timeout = 2;
inline constexpr int FileSaveFailed = 100;
inline constexpr int NoSpaceOnDisk = 101;
inline constexpr int FileAlreadyExist = 102;
inline constexpr int BadWebRequest = 400;
inline constexpr int WebRequestCanceled = 401;
inline constexpr int ServerError = 500;

// A code outside the list gives no text, so test the result before dereferencing it unless the
// code is one of the constants above.
constexpr std::optional<std::string_view> GetMessage(int code) {
    switch (code) {
        case Success: return "File has been successfully downloaded.";
        case UnknownError: return "Unknown file downloading error.";
        case Timeout: return "Request timed out.";
        case FileSaveFailed: return "Unknown error while saving file on disk.";
        case NoSpaceOnDisk: return "Not enough space on disk to save file.";
        case FileAlreadyExist:
            return "Destination target file exists. Set OverwriteIfExists to true, if you want to enable file "
                   "overwrites";
        case BadWebRequest: return "Invalid web request.";
        case WebRequestCanceled: return "Web request has been cancelled.";
        case ServerError: return "Unknown server error.";
        default: return std::nullopt;
    }
}

// Folds a status into three outcomes: 204 gives 0, 503 gives 500, and 302 or 404 gives 400. An
// HTTP 401 also becomes 400, so it can't be mistaken for `WebRequestCanceled`.
constexpr int AnalyzeHttpStatusCode(int httpStatusCode) {
    if (httpStatusCode >= 200 && httpStatusCode <= 299) return Success;
    return httpStatusCode >= 500 && httpStatusCode <= 599 ? ServerError : BadWebRequest;
}

}  // namespace Nembril::FileDownloaderStatusCode
