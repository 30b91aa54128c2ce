#include "framework/http/WebRequest.h"

#include "framework/log/Log.h"
#include "framework/threads/ThreadUtility.h"
#include "platform/http/Http.h"
#include "platform/text/Unicode.h"

namespace Nembril {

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
    if (const auto fault = ::Platform::Http::FindFault(request)) throw std::invalid_argument(*fault);
    if (sent.exchange(true)) throw std::logic_error("A web request is sent only once.");
    auto completed = [self = shared_from_this(), callback = std::move(callback)](::Platform::HttpResponse answer) {
        self->FinalizeRequest(std::move(answer), callback);
    };
    ::Platform::Http::Start(std::move(request), std::move(completed), abort);
}

void WebRequest::Abort() {
    if (sent) abort.request_stop();
}

std::optional<std::string> WebRequest::GetResponseHeader(std::string_view name) const {
    return finished ? responseHeaders.Find(name) : std::nullopt;
}

::Platform::HttpRequest WebRequest::BuildRequest() const {
    ::Platform::HttpRequest request{.url = FullUrl(),
                                    .method = Method,
                                    .headers = customHeaders,
                                    .decompress = AutomaticDecompression,
                                    .timeout = std::chrono::milliseconds(Timeout)};
    if (!request.headers.Find("Content-Type") && !ContentType.empty()) request.headers.Set("Content-Type", ContentType);
    if (!Authorization.empty()) request.headers.Set("Authorization", Authorization);
    if (auto body = Payload->BinaryData()) {
        request.headers.Remove("Content-Length");
        request.content = {std::move(*body), ContentType};
    }
    return request;
}

void WebRequest::FinalizeRequest(::Platform::HttpResponse answer, std::function<void()> sendCallback) {
    response.code = answer.status;
    response.success = answer.IsSuccess();
    if (!response.success) response.message = answer.Describe();
    try {
        if (answer.status != 0) response.Text = ::Platform::Unicode::DecodeText(answer.body);
    } catch (const std::exception& error) {
        Log::ErrorFormat("Unhandled exception with request ({0})\n{1}", DottedName(typeid(error)), error.what());
        response.success = false;
    }
    responseHeaders = std::move(answer.headers);
    finished = true;

    Execute((response.success ? Succeeded : Failed).Bind());
    Execute(Executed.Bind());
    Execute(std::move(sendCallback));
}

void WebRequest::Execute(std::function<void()> call) {
    if (!call) return;
    if (!DispatchEventsInMainThread) return call();
    ThreadUtility::ExecuteOnMainThread([keptAlive = shared_from_this(), call = std::move(call)] { call(); });
}

}  // namespace Nembril
