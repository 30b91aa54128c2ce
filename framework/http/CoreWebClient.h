#pragma once

#include <filesystem>
#include <functional>
#include <mutex>
#include <stop_token>

#include "platform/http/HttpMessage.h"

namespace Nembril {

/// Downloads one address into one file, on a pool thread. The body goes to a temporary file that takes the
/// destination's name only when it is whole, so a failure leaves nothing behind and an older file untouched.
class CoreWebClient {
public:
    static constexpr int DefaultTimeout = 60000;

    /// Gets the response without its body, and what kept the file from being written, if anything did.
    using Completion = std::function<void(const ::Platform::HttpResponse&, std::error_code fileError)>;

    /// Both callbacks run on the pool thread. The client must live until the completion has run.
    void DownloadFileAsync(std::string url, std::filesystem::path destination,
                           std::function<void(int percent)> progress, Completion completion);
    void CancelAsync();
    bool IsBusy() const { return busy; }

    /// The HTTP status of the response; 400 when there is none.
    int StatusCode() const;
    ::Platform::HttpHeaders ResponseHeaders() const;

    /// How long nothing may arrive, in milliseconds. A slow transfer that keeps going is never cut.
    int Timeout = DefaultTimeout;

private:
    std::stop_source cancel;
    std::atomic<bool> busy = false;
    mutable std::mutex mutex;
    ::Platform::HttpResponse lastResponse;
};

}  // namespace Nembril
