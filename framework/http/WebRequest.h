#pragma once

#include <array>
#include <stop_token>
#include <string_view>

#include "framework/http/Payloads.h"
#include "framework/http/RequestEvent.h"

namespace Nembril {

struct WebResponse {
    /// The body; none when no response arrived.
    std::optional<std::string> Text;
    /// Empty on success.
    std::string message;
    /// The HTTP status; 0 when no response arrived.
    int code = 0;
    bool success = false;
};

/// One HTTP request, sent once. It finishes exactly once: the response is set, then come `Succeeded` or `Failed`,
/// `Executed` and the send callback, on a pool thread unless main-thread dispatch is on. Make it with
/// `std::make_shared`: it keeps itself alive while it is on its way.
class WebRequest final : public std::enable_shared_from_this<WebRequest> {
public:
    static inline std::atomic<bool> DispatchEventsToMainThreadByDefault = false;
    /// The headers that the platform's client sets through typed properties of a request rather than its header list.
    static constexpr std::array<std::string_view, 14> RestrictedHeaders{
        "Accept", "Connection", "Content-Length",    "Content-Type", "Date",
        "Expect", "Host",       "If-Modified-Since", "Keep-Alive",   "Proxy-Connection",
        "Range",  "Referer",    "Transfer-Encoding", "User-Agent"};

    explicit WebRequest(std::string url, std::shared_ptr<const IWebRequestPayload> payload =
                                             UrlEncodedPayload::CreateFromDictionary({}));

    std::string FullUrl() const;
    void SetRequestHeader(std::string name, std::string value);

    /// Throws `std::invalid_argument` for an address that is not http or https, for a malformed header, and for one of
    /// `RestrictedHeaders` whose text is not of its property's type: a date, a whole number or true or false.
    void Send(std::function<void()> callback = {});
    /// Any thread may call this; the request then finishes as a failure.
    void Abort();

    bool Sent() const { return sent; }
    bool HasResponse() const { return finished; }
    /// Null until the request has finished.
    const WebResponse* Response() const { return finished ? &response : nullptr; }
    std::optional<std::string> GetResponseHeader(std::string_view name) const;

    // Read by `Send`.
    std::string Url;
    std::shared_ptr<const IWebRequestPayload> Payload;
    std::string ContentType;
    std::string Method;
    /// In milliseconds.
    int Timeout = 10000;
    std::string Authorization;
    bool DispatchEventsInMainThread = DispatchEventsToMainThreadByDefault;
    bool AutomaticDecompression = false;

    RequestEvent<> Succeeded;
    RequestEvent<> Failed;
    RequestEvent<> Executed;

private:
    ::Platform::HttpRequest BuildRequest() const;
    void FinalizeRequest(::Platform::HttpResponse answer, std::function<void()> sendCallback);
    void Execute(std::function<void()> call);

    ::Platform::HttpHeaders customHeaders;
    std::stop_source abort;
    std::atomic<bool> sent = false;
    /// Publishes the two fields below.
    std::atomic<bool> finished = false;
    WebResponse response;
    ::Platform::HttpHeaders responseHeaders;
};

}  // namespace Nembril
