/*
 * Turns the public fields, custom headers and payload of a request into a platform request, starts
 * it, and turns the answer into a `WebResponse`. `Send` builds and checks everything on the
 * caller's thread, so bad input is thrown there and never reaches the events. The platform's
 * completion then runs `FinalizeRequest`, which stores the result, sets `finished` and raises the
 * events in a fixed order. The two atomics `sent` and `finished` mark these stages for other
 * threads.
 */
#include "framework/http/WebRequest.h"

#include <variant>

#include "engine/core/Text.h"
#include "framework/json/JsonScalars.h"
#include "framework/log/Log.h"
#include "framework/threads/ThreadUtility.h"
#include "platform/http/Http.h"
#include "platform/text/Unicode.h"

namespace Nembril {
namespace {

using Properties = ::Platform::HttpRequestProperties;
using HeaderProperty = std::variant<std::optional<std::string> Properties::*, std::optional<std::int64_t> Properties::*,
                                    std::optional<Properties::Time> Properties::*, std::optional<bool> Properties::*>;

/// The property that sets each of the restricted headers, in their order: the header's name without its hyphens.
constexpr std::array<HeaderProperty, WebRequest::RestrictedHeaders.size()> HeaderProperties{
    &Properties::Accept,
    &Properties::Connection,
    &Properties::ContentLength,
    &Properties::ContentType,
    &Properties::Date,
    &Properties::Expect,
    &Properties::Host,
    &Properties::IfModifiedSince,
    &Properties::KeepAlive,
    &Properties::ProxyConnection,
    &Properties::Range,
    &Properties::Referer,
    &Properties::TransferEncoding,
    &Properties::UserAgent};

// Finds the property by position, ignoring case: "host" matches entry 6 of `RestrictedHeaders`,
// and entry 6 of `HeaderProperties` is `Host`. A change to one array needs the same change in the
// other. Null means an ordinary header.
const HeaderProperty* FindHeaderProperty(std::string_view name) {
    const auto found = std::ranges::find_if(WebRequest::RestrictedHeaders, [&](std::string_view restricted) {
        return Engine::EqualsIgnoringCase(restricted, name);
    });
    if (found == WebRequest::RestrictedHeaders.end()) return nullptr;
    return &HeaderProperties.at(std::size_t(found - WebRequest::RestrictedHeaders.begin()));
}

// The exception passes through `BuildRequest` and `Send` to the caller.
[[noreturn]] void Misread(std::string_view name, std::string_view text, std::string_view kind) {
    throw std::invalid_argument(fmt::format("The header {} is not {}: '{}'.", name, kind, text));
}

void Convert(std::string_view, const std::string& text, std::optional<std::string>& property) {
    property = text;
}

// The type of the property selects the overload. Outer blanks are dropped here, so " 12 " gives
// 12, while the error shows the text as it was given.
void Convert(std::string_view name, const std::string& text, std::optional<std::int64_t>& property) {
    property = ParseNumber<std::int64_t>(Engine::Trim(text));
    if (!property) Misread(name, text, "a whole number");
}

void Convert(std::string_view name, const std::string& text, std::optional<Properties::Time>& property) {
    property = JsonScalars::ParseDate(std::string(Engine::Trim(text)));
    if (!property) Misread(name, text, "a date");
}

// Takes "TRUE" as well as "true", but neither "1" nor "yes". The check comes first because the
// last line would read any other word as false.
void Convert(std::string_view name, const std::string& text, std::optional<bool>& property) {
    const std::string_view word = Engine::Trim(text);
    if (!Engine::EqualsIgnoringCase(word, "true") && !Engine::EqualsIgnoringCase(word, "false"))
        Misread(name, text, "true or false");
    property = Engine::EqualsIgnoringCase(word, "true");
}

}  // namespace

// The last two initializers read the member `Payload`, not the parameter, which has been moved
// from by then. Members are initialized in the order of their declaration, so `Payload` must stay
// declared before `ContentType` and `Method`. The payload must not be null.
WebRequest::WebRequest(std::string url, std::shared_ptr<const IWebRequestPayload> payload)
    : Url(std::move(url)),
      Payload(std::move(payload)),
      ContentType(Payload->ContentType()),
      Method(Payload->DefaultMethod()) {}

std::string WebRequest::FullUrl() const {
    return Payload->AttachToUri() ? Url + Payload->Payload() : Url;
}

void WebRequest::SetRequestHeader(std::string name, std::string value) {
    customHeaders.Set(std::move(name), std::move(value));
}

void WebRequest::Send(std::function<void()> callback) {
    ::Platform::HttpRequest request = BuildRequest();
    // Runs before `sent` is set, as does `BuildRequest`, so a request refused here can be
    // corrected and sent again.
    if (const auto fault = ::Platform::Http::FindFault(request)) throw std::invalid_argument(*fault);
    // A second send would finish the request twice, from two threads at once.
    if (sent.exchange(true)) throw std::logic_error("A web request is sent only once.");
    // The captured pointer keeps the request alive until the completion is released, even if the
    // caller drops its own.
    auto completed = [self = shared_from_this(), callback = std::move(callback)](::Platform::HttpResponse answer) {
        self->FinalizeRequest(std::move(answer), callback);
    };
    ::Platform::Http::Start(std::move(request), std::move(completed), abort);
}

void WebRequest::Abort() {
    // Before the send this does nothing, and a later `Send` still goes out.
    if (sent) abort.request_stop();
}

std::optional<std::string> WebRequest::GetResponseHeader(std::string_view name) const {
    return finished ? responseHeaders.Find(name) : std::nullopt;
}

::Platform::HttpRequest WebRequest::BuildRequest() const {
    ::Platform::HttpRequest request{.url = FullUrl(),
                                    .method = Method,
                                    .decompress = AutomaticDecompression,
                                    .timeout = std::chrono::milliseconds(Timeout)};
    // Set before the loop, so a custom "Content-Type" header replaces this value among the
    // properties.
    if (!ContentType.empty()) request.properties.ContentType = ContentType;
    for (const auto& [name, text] : customHeaders) {
        if (const HeaderProperty* property = FindHeaderProperty(name)) {
            // The variant holds a pointer to a member, and its type picks the `Convert` overload:
            // "Content-Length" leads to the whole-number one, "Date" to the date one.
            std::visit([&](auto member) { Convert(name, text, request.properties.*member); }, *property);
        } else {
            request.headers.Set(name, text);
        }
    }
    if (!Authorization.empty()) request.headers.Set("Authorization", Authorization);
    // A query payload has no body, since its text is already part of the address; a JSON payload
    // gives its text here.
    if (auto body = Payload->BinaryData()) {
        // The client gives the body's own length.
        request.properties.ContentLength.reset();
        request.content = {std::move(*body), ContentType};
    }
    return request;
}

void WebRequest::FinalizeRequest(::Platform::HttpResponse answer, std::function<void()> sendCallback) {
    response.code = answer.status;
    response.success = answer.IsSuccess();
    if (!response.success) response.message = answer.Describe();
    try {
        // Status 0 means that no response arrived. `Text` then stays unset, which tells this case
        // from an empty body.
        if (answer.status != 0) response.Text = ::Platform::Unicode::DecodeText(answer.body);
    } catch (const std::exception& error) {
        Log::ErrorFormat("Unhandled exception with request ({0})\n{1}", DottedName(typeid(error)), error.what());
        // A body that can't be decoded turns a successful status into a failure, so `Failed` is
        // raised although `code` keeps the status.
        response.success = false;
    }
    responseHeaders = std::move(answer.headers);
    // Comes after the response and its headers are complete, because `Response` and
    // `GetResponseHeader` read them as soon as this is true.
    finished = true;

    Execute((response.success ? Succeeded : Failed).Bind());
    Execute(Executed.Bind());
    Execute(std::move(sendCallback));
}

void WebRequest::Execute(std::function<void()> call) {
    if (!call) return;
    if (!DispatchEventsInMainThread) return call();
    // The captured pointer keeps the request alive while the call waits for the main thread.
    ThreadUtility::ExecuteOnMainThread([keptAlive = shared_from_this(), call = std::move(call)] { call(); });
}

}  // namespace Nembril
