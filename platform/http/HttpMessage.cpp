/*
 * Holds the parts of HTTP messages that need no connection: header lists, the fields made from
 * typed properties, and the texts for statuses, dates and percent-encoding.
 * `HttpRequestProperties::Headers` builds its list through `HttpHeaders::Set` and `HttpDate`, and
 * `HttpResponse::Describe` takes its wording from `HttpStatusName`. Nothing here keeps state
 * between calls.
 */
#include "platform/http/HttpMessage.h"

#include <array>
#include <ctime>

#include "engine/core/Text.h"

namespace Platform {

void HttpHeaders::Set(std::string name, std::string value) {
    // Removing first keeps at most one field per name, whatever its case. A replaced field moves
    // to the end: setting "a" in a, b gives b, a.
    Remove(name);
    _fields.emplace_back(std::move(name), std::move(value));
}

void HttpHeaders::Remove(std::string_view name) {
    std::erase_if(_fields, [&](const auto& field) { return Engine::EqualsIgnoringCase(field.first, name); });
}

std::optional<std::string> HttpHeaders::Find(std::string_view name) const {
    for (const auto& [fieldName, value] : _fields) {
        if (Engine::EqualsIgnoringCase(fieldName, name)) return value;
    }
    return std::nullopt;
}

HttpHeaders HttpRequestProperties::Headers() const {
    HttpHeaders headers;
    const auto text = [&](const char* name, const std::optional<std::string>& value) {
        // An unset property adds no field, while one set to an empty text adds a field with an
        // empty value.
        if (value) headers.Set(name, *value);
    };
    const auto time = [&](const char* name, const std::optional<Time>& value) {
        if (value) headers.Set(name, HttpDate(*value));
    };
    text("Accept", Accept);
    text("Connection", Connection);
    if (ContentLength) headers.Set("Content-Length", std::to_string(*ContentLength));
    text("Content-Type", ContentType);
    time("Date", Date);
    text("Expect", Expect);
    text("Host", Host);
    time("If-Modified-Since", IfModifiedSince);
    // Both properties write the same field, so without the second condition `KeepAlive` would
    // replace an explicit `Connection` set above.
    if (KeepAlive && !Connection) headers.Set("Connection", *KeepAlive ? "keep-alive" : "close");
    text("Proxy-Connection", ProxyConnection);
    text("Range", Range);
    text("Referer", Referer);
    text("Transfer-Encoding", TransferEncoding);
    text("User-Agent", UserAgent);
    return headers;
}

std::string HttpResponse::Describe() const {
    // A failure may come after the status line, so it is looked at before the status, which could
    // read 200 for a body that broke off.
    if (IsNetworkError()) return failureText;
    return fmt::format("The server answered with the status {} ({}).", status, HttpStatusName(status));
}

std::string HttpStatusName(int status) {
    switch (status) {
        case 200: return "OK";
        case 201: return "Created";
        case 202: return "Accepted";
        case 204: return "NoContent";
        case 301: return "MovedPermanently";
        case 302: return "Found";
        case 303: return "SeeOther";
        case 304: return "NotModified";
        case 307: return "TemporaryRedirect";
        case 308: return "PermanentRedirect";
        case 400: return "BadRequest";
        case 401: return "Unauthorized";
        case 403: return "Forbidden";
        case 404: return "NotFound";
        case 405: return "MethodNotAllowed";
        case 408: return "RequestTimeout";
        case 409: return "Conflict";
        case 410: return "Gone";
        case 415: return "UnsupportedMediaType";
        case 422: return "UnprocessableEntity";
        case 429: return "TooManyRequests";
        case 500: return "InternalServerError";
        case 501: return "NotImplemented";
        case 502: return "BadGateway";
        case 503: return "ServiceUnavailable";
        case 504: return "GatewayTimeout";
        default: return std::to_string(status);
    }
}

std::string HttpDate(HttpRequestProperties::Time time) {
    static constexpr std::array<std::string_view, 7> days{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static constexpr std::array<std::string_view, 12> months{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                             "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // Rounding down fixes the direction for times before 1970 as well: half a second before the
    // epoch becomes -1, which prints as 23:59:59.
    const std::time_t seconds = std::chrono::system_clock::to_time_t(std::chrono::floor<std::chrono::seconds>(time));
    std::tm parts{};
    // `gmtime_r` fills the caller's own struct, where `gmtime` would share one buffer between
    // threads.
    gmtime_r(&seconds, &parts);
    // The names come from the tables above because `strftime` would follow the locale. `tm_year`
    // counts from 1900, so 126 prints as 2026.
    return fmt::format("{}, {:02} {} {} {:02}:{:02}:{:02} GMT", days.at(std::size_t(parts.tm_wday)), parts.tm_mday,
                       months.at(std::size_t(parts.tm_mon)), parts.tm_year + 1900, parts.tm_hour, parts.tm_min,
                       parts.tm_sec);
}

std::string PercentEncode(std::string_view text) {
    std::string encoded;
    for (const unsigned char c : text) {
        // The bound of 0x80 keeps a locale from counting higher bytes as letters. Encoding goes by
        // bytes, so "a b" gives "a%20b" and a two-byte UTF-8 letter gives two escapes.
        const bool unreserved = (c < 0x80 && std::isalnum(c)) || c == '-' || c == '.' || c == '_' || c == '~';
        encoded += unreserved ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
    }
    return encoded;
}

}  // namespace Platform
