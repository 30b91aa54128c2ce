#pragma once

#include <cstdint>
#include <functional>
#include <stop_token>

#include "engine/routines/Task.h"
#include "platform/http/HttpMessage.h"

/// The HTTP client. It fetches only http and https, redirects included, checks certificates, and goes where the
/// `Network` routes it. Whatever goes wrong, a request ends exactly once, in a response. Requests run on a pool of
/// threads, count as `BackgroundWork`, and are canceled when the runtime quits.
namespace Platform::Http {

/// Takes the body of a successful response piece by piece, in place of `HttpResponse::body`. The total length is none
/// when the server does not announce it. Returning false ends the request as `Refused`.
using BodySink = std::function<bool(std::string_view piece, std::optional<std::int64_t> totalLength)>;

/// Why the request would end as `InvalidRequest`; none when it is sound.
std::optional<std::string> FindFault(const HttpRequest& request);

/// Any thread may start a request. The sink and the completion run on a pool thread; `cancel` ends it early.
void Start(HttpRequest request, std::function<void(HttpResponse)> completed, std::stop_source cancel = {},
           BodySink sink = {});

/// For routines and tasks, which go on with the response on the main thread.
Engine::Task<HttpResponse> SendAsync(HttpRequest request);

}  // namespace Platform::Http
