/*
 * Carries out a request on the calling thread with libcurl and returns once it has succeeded,
 * failed or been canceled. `Run` goes round once per address: it checks the request, asks the
 * `Network` for a route, lets an `Exchange` do the transfer, and has `Redirect` rewrite the
 * request when the answer points elsewhere. Within an exchange, libcurl calls back with header
 * lines and body pieces, which fill the response or go to the sink. One deadline covers all the
 * rounds, while the stall limit starts anew with each exchange.
 */
#include "platform/http/Transfer.h"

#include <curl/curl.h>

#include "engine/core/EngineLog.h"
#include "engine/core/Text.h"
#include "platform/http/Network.h"

namespace Platform::Http::Transfer {
namespace {

using Clock = std::chrono::steady_clock;

template <class T, auto Release>
using Owned = std::unique_ptr<T, decltype([](T* handle) { Release(handle); })>;
using TextList = Owned<curl_slist, curl_slist_free_all>;

constexpr std::size_t LongestBodyInMemory = std::size_t{64} << 20;
// The loop in `Run` counts from 0 to 20 inclusive, so up to 21 requests are sent.
constexpr int MaxRedirects = 20;

HttpResponse Failure(HttpFailure failure, std::string text) {
    return {.failure = failure, .failureText = std::move(text)};
}

void Append(TextList& list, const std::string& text) {
    // The append returns the head of the list, which is new when the list was empty, so ownership
    // is let go and taken again.
    list.reset(curl_slist_append(list.release(), text.c_str()));
}

HttpFailure Classify(CURLcode code) {
    switch (code) {
        case CURLE_OK: return HttpFailure::None;
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_CONNECT: return HttpFailure::Unreachable;
        case CURLE_PEER_FAILED_VERIFICATION: return HttpFailure::Certificate;
        case CURLE_OPERATION_TIMEDOUT: return HttpFailure::Timeout;
        // A callback that returns an error ends the transfer with this code, whether the sink
        // declined or the body grew too long.
        case CURLE_WRITE_ERROR: return HttpFailure::Refused;
        default: return HttpFailure::Interrupted;
    }
}

/// One request and its response, without redirects.
class Exchange {
public:
    Exchange(const HttpRequest& request, const std::string& route, const BodySink& sink)
        : _request(request), _sink(sink) {
        // The two empty parts before the route match any host and port. Only the connection is
        // diverted: the address keeps its own host for the Host field and the certificate check.
        Append(_route, "::" + route);
        for (const auto& [name, value] : request.headers) {
            std::string header = name;
            // libcurl reads "Name:" as an order to leave the field out; "Name;" sends it with an
            // empty value.
            header.append(value.empty() ? ";" : ": ").append(value);
            Append(_headers, header);
        }
        if (request.content) {
            if (!request.headers.Find("Content-Type"))
                Append(_headers, "Content-Type: " + request.content->contentType);
            // A field without a value stops libcurl from adding "Expect: 100-continue" and waiting
            // for the server's go-ahead before a larger body.
            if (!request.headers.Find("Expect")) Append(_headers, "Expect:");
            // The explicit size lets the body hold null characters. libcurl does not copy the
            // bytes, so the request must outlive the exchange and stay unchanged.
            Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.content->bytes.size()));
            Set(CURLOPT_POSTFIELDS, request.content->bytes.data());
        } else if (request.method == "POST" || request.method == "PUT") {
            Append(_headers, "Content-Length: 0");
        }
        // The custom method below changes only the word that is sent. Without this option libcurl
        // would wait for the body that a HEAD response announces but never carries.
        if (request.method == "HEAD") Set(CURLOPT_NOBODY, 1L);
        if (request.decompress) Set(CURLOPT_ACCEPT_ENCODING, "gzip, deflate");
        Set(CURLOPT_URL, request.url.c_str());
        Set(CURLOPT_CUSTOMREQUEST, request.method.c_str());
        Set(CURLOPT_HTTPHEADER, _headers.get());
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_CONNECT_TO, _route.get());
        // Turns off every proxy, those from environment variables included, so that the route
        // alone decides where the connection goes.
        Set(CURLOPT_NOPROXY, "*");
        // Keeps libcurl from using signals, which affect the whole process, for its timeouts on
        // pool threads.
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_ERRORBUFFER, _errorText);
        Set(CURLOPT_HEADERDATA, this);
        Set(CURLOPT_HEADERFUNCTION, &Receive<&Exchange::OnHeader>);
        Set(CURLOPT_WRITEDATA, this);
        Set(CURLOPT_WRITEFUNCTION, &Receive<&Exchange::OnBody>);
        curl_multi_add_handle(_multi.get(), _easy.get());
    }
    // The easy handle must leave the multi handle before either is cleaned up. The members are
    // then destroyed in reverse, so both handles go before the lists and the error buffer they
    // point to.
    ~Exchange() { curl_multi_remove_handle(_multi.get(), _easy.get()); }

    HttpResponse Run(Clock::time_point deadline, const std::stop_token& cancel) {
        // Runs on the thread that asks for the stop; `curl_multi_wakeup` may be called from any
        // thread. Without it a cancellation could go unnoticed for up to a second, the longest
        // poll below.
        const std::stop_callback wake(cancel, [this] { curl_multi_wakeup(_multi.get()); });
        while (!cancel.stop_requested()) {
            int count = 0;
            curl_multi_perform(_multi.get(), &count);
            if (const CURLMsg* done = curl_multi_info_read(_multi.get(), &count)) {
                const CURLcode code = done->data.result;
                if (code == CURLE_OK) return std::move(_response);
                return Fail(Classify(code), *_errorText ? _errorText : curl_easy_strerror(code));
            }
            const bool watchesStalls = _request.stallTimeout.count() > 0;
            // With a stall limit of 5000 ms and the last arrival 2000 ms ago, 3000 ms are left
            // unless the deadline is nearer.
            const auto limit = watchesStalls ? std::min(deadline, _lastArrival + _request.stallTimeout) : deadline;
            // Rounding up keeps a remaining fraction of a millisecond from reading as 0 and ending
            // the request early.
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(limit - Clock::now()).count();
            if (left <= 0) return Fail(HttpFailure::Timeout, "The request timed out.");
            // The cap is applied in 64 bits, before the cast, because the time left without a
            // deadline does not fit an int.
            curl_multi_poll(_multi.get(), nullptr, 0, static_cast<int>(std::min<std::int64_t>(left, 1000)), nullptr);
        }
        return Fail(HttpFailure::Canceled, "The request was canceled.");
    }

    /// The absolute address that the response redirects to, if it does.
    const char* RedirectUrl() const { return Info<char*>(CURLINFO_REDIRECT_URL); }

private:
    template <class T>
    void Set(CURLoption option, T value) {
        curl_easy_setopt(_easy.get(), option, value);
    }
    template <class T>
    T Info(CURLINFO info) const {
        T value{};
        curl_easy_getinfo(_easy.get(), info, &value);
        return value;
    }

    template <bool (Exchange::*Handler)(std::string_view)>
    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* data) {
        auto& self = *static_cast<Exchange*>(data);
        // Starts as false so that a handler that throws counts as a refusal.
        bool accepted = false;
        Engine::EngineLog::Guard("HTTP response", [&] { accepted = (self.*Handler)({bytes, count}); });
        // Taken after the handler, so the time that a slow sink spends on a piece is not counted
        // as a stall.
        self._lastArrival = Clock::now();
        return accepted ? count : CURL_WRITEFUNC_ERROR;
    }

    bool OnHeader(std::string_view line) {
        // Each status line starts the response afresh, so the fields of an interim answer such as
        // 100 do not mix with those of the final one.
        if (line.starts_with("HTTP/")) {
            _response = {.status = static_cast<int>(Info<long>(CURLINFO_RESPONSE_CODE))};
        } else if (const auto colon = line.find(':'); colon != std::string_view::npos) {
            _response.headers.Set(std::string(line.substr(0, colon)),
                                  std::string(Engine::Trim(line.substr(colon + 1))));
        }
        return true;
    }

    bool OnBody(std::string_view piece) {
        // The body of an error or a redirect is kept in memory even when there is a sink, which
        // thus receives nothing but the content asked for.
        if (!_sink || !_response.IsSuccess()) {
            _response.body += piece;
            return _response.body.size() <= LongestBodyInMemory;
        }
        // libcurl gives -1 for an unknown length, which becomes none.
        const auto length = Info<curl_off_t>(CURLINFO_CONTENT_LENGTH_DOWNLOAD_T);
        return _sink(piece, length >= 0 ? std::optional<std::int64_t>(length) : std::nullopt);
    }

    HttpResponse Fail(HttpFailure failure, std::string text) {
        // The status, headers and body received so far stay in the response next to the failure.
        _response.failure = failure;
        _response.failureText = std::move(text);
        return std::move(_response);
    }

    const HttpRequest& _request;
    const BodySink& _sink;
    HttpResponse _response;
    Clock::time_point _lastArrival = Clock::now();
    char _errorText[CURL_ERROR_SIZE] = {};
    TextList _headers;
    TextList _route;
    Owned<CURLM, curl_multi_cleanup> _multi{curl_multi_init()};
    Owned<CURL, curl_easy_cleanup> _easy{curl_easy_init()};
};

void Redirect(HttpRequest& request, int status, std::string url) {
    // Credentials and the Host field belong to the origin they were set for. Scheme, host and port
    // all count, so going from https to http on the same host drops them too.
    if (OriginOf(url) != OriginOf(request.url)) {
        for (const char* bound : {"Authorization", "Cookie", "Host"}) request.headers.Remove(bound);
    }
    // A 303 turns every method but HEAD into GET, and 301 and 302 do so for POST alone. After 307
    // or 308 the method and the body are sent again.
    if (status == 303 ? request.method != "HEAD" : status < 303 && request.method == "POST") {
        request.method = "GET";
        request.content.reset();
        for (const char* ofBody : {"Content-Type", "Content-Length"}) request.headers.Remove(ofBody);
    }
    request.url = std::move(url);
}

}  // namespace

void InitializeLibrary() {
    // A static local is initialized once even when several threads arrive together, and later
    // calls do nothing.
    [[maybe_unused]] static const CURLcode once = curl_global_init(CURL_GLOBAL_DEFAULT);
}

std::optional<Origin> OriginOf(const std::string& url) {
    const Owned<CURLU, curl_url_cleanup> parsed(curl_url());
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return std::nullopt;
    const auto part = [&](CURLUPart which) {
        char* text = nullptr;
        // The flag fills in the scheme's port when the address names none, so an https address
        // with and without ":443" has the same origin.
        curl_url_get(parsed.get(), which, &text, CURLU_DEFAULT_PORT);
        const Owned<char, curl_free> owned(text);
        return std::string(text ? text : "");
    };
    const std::string scheme = part(CURLUPART_SCHEME);
    if (scheme != "http" && scheme != "https") return std::nullopt;
    return Origin{scheme == "https", part(CURLUPART_HOST), Engine::ParseNumber<int>(part(CURLUPART_PORT)).value_or(0)};
}

HttpResponse Run(HttpRequest request, const std::stop_token& cancel, const BodySink& sink) {
    // Fixed before the first exchange, so redirects do not extend the timeout. The largest time
    // point stands for no limit.
    const auto deadline = request.timeout.count() > 0 ? Clock::now() + request.timeout : Clock::time_point::max();
    // Redirects are followed here, not by the library, so that each new address is checked and routed like the first.
    for (int redirects = 0; redirects <= MaxRedirects; ++redirects) {
        if (auto fault = FindFault(request)) return Failure(HttpFailure::InvalidRequest, std::move(*fault));
        // Has a value here, because `FindFault` has just refused any address without an origin.
        const Origin origin = *OriginOf(request.url);
        const auto route = Network::Current()->Route(origin.host, origin.port);
        if (!route)
            return Failure(HttpFailure::Unreachable, fmt::format("The host {} cannot be reached.", origin.host));

        Exchange exchange(request, *route, sink);
        HttpResponse response = exchange.Run(deadline, cancel);
        if (response.IsNetworkError() || !request.followRedirects || !exchange.RedirectUrl()) return response;
        // The address belongs to the exchange's handle, so it is copied into the parameter while
        // the exchange still exists.
        Redirect(request, response.status, exchange.RedirectUrl());
    }
    return Failure(HttpFailure::Interrupted, "The server redirects too often.");
}

}  // namespace Platform::Http::Transfer
