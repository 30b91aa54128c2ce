/*
 * Builds the query string of a GET request and the encoded body of a JSON one.
 */
#include "framework/http/Payloads.h"

#include "platform/text/Unicode.h"

namespace Nembril {

std::shared_ptr<UrlEncodedPayload> UrlEncodedPayload::CreateFromDictionary(
    const std::vector<std::pair<std::string, std::string>>& parameters) {
    auto payload = std::make_shared<UrlEncodedPayload>();
    for (const auto& [key, value] : parameters) {
        // The pairs a=1 and b=2 give "?a=1&b=2", in list order with duplicates kept. An empty list
        // leaves the query empty, so the address stays unchanged.
        payload->query +=
            fmt::format("{}{}={}", payload->query.empty() ? '?' : '&', key, ::Platform::PercentEncode(value));
    }
    return payload;
}

::Platform::HttpContent JsonHttpContent::Encode(const std::string& json, const std::string& encoding) {
    return {::Platform::Unicode::EncodeText(json, encoding), "application/json; charset=" + encoding};
}

}  // namespace Nembril
