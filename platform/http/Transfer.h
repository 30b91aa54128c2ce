#pragma once

#include "platform/http/Http.h"

/// The blocking half of the client, on libcurl. Only the pool uses it.
namespace Platform::Http::Transfer {

struct Origin {
    bool secure = false;
    std::string host;
    int port = 0;
    bool operator==(const Origin&) const = default;
};

void InitializeLibrary();
/// None for anything but a well-formed http or https address.
std::optional<Origin> OriginOf(const std::string& url);
HttpResponse Run(HttpRequest request, const std::stop_token& cancel, const BodySink& sink);

}  // namespace Platform::Http::Transfer
