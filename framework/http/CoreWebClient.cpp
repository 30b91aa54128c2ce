/*
 * Streams a download into a PartialFile, reports progress by whole percent and commits the file
 * only after a successful response. The sink and the completion handler share that file, and the
 * mutex guards the last response for the getters.
 */
#include "framework/http/CoreWebClient.h"

#include <utility>

#include "framework/files/PartialFile.h"
#include "platform/http/Http.h"

namespace Nembril {

using ::Platform::HttpResponse;

void CoreWebClient::DownloadFileAsync(std::string url, std::filesystem::path destination,
                                      std::function<void(int)> progress, Completion completion) {
    const auto file = std::make_shared<PartialFile>(std::move(destination));
    auto sink = [file, progress = std::move(progress), reported = std::make_shared<int>(-1)](
                    std::string_view piece, std::optional<std::int64_t> total) {
        if (!file->Append(piece)) return false;
        // An absent total compares as less than 0 and gives 0 percent; 512 of 2048 bytes give 25.
        const int percent = total > 0 ? static_cast<int>(file->Size() * 100 / *total) : 0;
        // Starting from -1, the first piece is reported even at 0 percent.
        if (std::exchange(*reported, percent) != percent) progress(percent);
        return true;
    };
    auto completed = [this, file, completion = std::move(completion)](HttpResponse response) {
        if (response.IsSuccess()) file->Commit();
        // Does nothing after a successful commit; otherwise it removes the partial file.
        file->Discard();
        response.body.clear();
        {
            const std::scoped_lock lock(mutex);
            lastResponse = response;
        }
        // Cleared before the completion, so a CancelAsync from within it requests nothing.
        busy = false;
        completion(response, file->Error());
    };
    // Set before the start, since the handler that clears it may run on another thread.
    busy = true;
    ::Platform::Http::Start({.url = std::move(url), .timeout = {}, .stallTimeout = std::chrono::milliseconds(Timeout)},
                            std::move(completed), cancel, std::move(sink));
}

void CoreWebClient::CancelAsync() {
    if (busy) cancel.request_stop();
}

int CoreWebClient::StatusCode() const {
    const std::scoped_lock lock(mutex);
    return lastResponse.status != 0 ? lastResponse.status : 400;
}

::Platform::HttpHeaders CoreWebClient::ResponseHeaders() const {
    const std::scoped_lock lock(mutex);
    return lastResponse.headers;
}

}  // namespace Nembril
