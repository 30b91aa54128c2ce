/*
 * Gives each way that an asset request can end an int code, with a text for it.
 * AnalyzeFileDownloaderStatusCode turns the file downloader's result into one of these codes, and
 * GetMessage turns a code into words. Both take a plain int, so a value outside the lists compiles
 * and reaches them at run time, where the default branch catches it.
 */
#pragma once

#include "framework/http/FileDownloaderStatusCode.h"

/// How an asset request or an asset's download ended.
namespace Nembril::Assets::AssetsRequestStatusCode {

inline constexpr int Success = 0;
inline constexpr int UnknownError = 1;
inline constexpr int ResourceSaveFailed = 100;
inline constexpr int NoSpaceOnDisk = 101;
inline constexpr int ResourceLoadFailed = 200;
inline constexpr int BadWebRequest = 400;
inline constexpr int WebRequestCanceled = 401;
inline constexpr int AlreadyDownloading = 402;
inline constexpr int ClientClosedRequest = 499;
inline constexpr int ServerError = 500;

// The views point at string literals, so they may be kept for as long as the program runs. A code
// without a case, say 404, gives nullopt, and the caller has to supply a text of its own. A new
// constant above needs a case here too, or it ends up there.
constexpr std::optional<std::string_view> GetMessage(int statusCode) {
    switch (statusCode) {
        case Success: return "Loading the resource has loaded successfully.";
        case UnknownError: return "Unknown assets request error.";
        case ResourceSaveFailed: return "Unknown error while saving the resource on disk.";
        case NoSpaceOnDisk: return "Not enough space on disk to save the resource.";
        case ResourceLoadFailed: return "Unknown error while loading the resource to memory.";
        case BadWebRequest: return "Invalid web request. Check settings of the resource variant in the config.";
        case WebRequestCanceled: return "Web request has been cancelled.";
        case AlreadyDownloading: return "Already downloading the assets resource by another request.";
        case ClientClosedRequest: return "Client closed the request.";
        case ServerError: return "Unknown server error.";
        default: return std::nullopt;
    }
}

// The qualified names are the downloader's codes and the bare ones are those of this namespace, so
// a case label that lost its qualifier would test against the wrong set. Two causes share
// ResourceSaveFailed and can't be told apart afterwards. An unlisted input isn't passed on but
// becomes UnknownError.
constexpr int AnalyzeFileDownloaderStatusCode(int fileDownloaderStatusCode) {
    switch (fileDownloaderStatusCode) {
        case FileDownloaderStatusCode::Success: return Success;
        case FileDownloaderStatusCode::FileSaveFailed:
        case FileDownloaderStatusCode::FileAlreadyExist: return ResourceSaveFailed;
        case FileDownloaderStatusCode::NoSpaceOnDisk: return NoSpaceOnDisk;
        case FileDownloaderStatusCode::BadWebRequest: return BadWebRequest;
        case FileDownloaderStatusCode::WebRequestCanceled: return WebRequestCanceled;
        case FileDownloaderStatusCode::ServerError: return ServerError;
        default: return UnknownError;
    }
}

}  // namespace Nembril::Assets::AssetsRequestStatusCode
