#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Platform {

/// Header fields in order. Names are compared without regard to case.
class HttpHeaders {
public:
    /// Stores the field or replaces its value.
    void Set(std::string name, std::string value);
    void Remove(std::string_view name);
    std::optional<std::string> Find(std::string_view name) const;

    auto begin() const { return _fields.begin(); }
    auto end() const { return _fields.end(); }

private:
    std::vector<std::pair<std::string, std::string>> _fields;
};

/// A request's body.
struct HttpContent {
    std::string bytes;
    std::string contentType;
};

/// Header fields that the client writes from typed values, rather than taking their texts as they stand. Each is named
/// as its field, without the hyphens.
struct HttpRequestProperties {
    using Time = std::chrono::system_clock::time_point;

    /// The fields that they stand for, which take the place of the request's own of the same names.
    HttpHeaders Headers() const;

    std::optional<std::string> Accept;
    std::optional<std::string> Connection;
    std::optional<std::int64_t> ContentLength;
    std::optional<std::string> ContentType;
    std::optional<Time> Date;
    std::optional<std::string> Expect;
    std::optional<std::string> Host;
    std::optional<Time> IfModifiedSince;
    /// False asks the server to close the connection once it has answered; the connection field wins.
    std::optional<bool> KeepAlive;
    std::optional<std::string> ProxyConnection;
    std::optional<std::string> Range;
    std::optional<std::string> Referer;
    std::optional<std::string> TransferEncoding;
    std::optional<std::string> UserAgent;
};

struct HttpRequest {
    std::string url;
    std::string method = "GET";
    HttpHeaders headers;
    HttpRequestProperties properties;
    std::optional<HttpContent> content;
    bool followRedirects = true;
    /// Accepts and unpacks gzip and deflate.
    bool decompress = false;
    /// For the whole exchange, in the system's own time; zero or less is no limit.
    std::chrono::milliseconds timeout{100'000};
    /// How long nothing at all may arrive; zero or less is no limit.
    std::chrono::milliseconds stallTimeout{0};
};

/// Why no whole response arrived. An error status is not among these.
enum class HttpFailure { None, InvalidRequest, Unreachable, Certificate, Timeout, Canceled, Interrupted, Refused };

struct HttpResponse {
    bool IsNetworkError() const { return failure != HttpFailure::None; }
    bool IsHttpError() const { return status >= 400; }
    /// A whole response with a status from 200 to 299.
    bool IsSuccess() const { return !IsNetworkError() && status >= 200 && status <= 299; }
    /// One line on the failure or the status.
    std::string Describe() const;

    HttpFailure failure = HttpFailure::None;
    std::string failureText;
    int status = 0;  ///< 0 when no response arrived.
    HttpHeaders headers;
    std::string body;
};

/// "NotFound" for 404; the number itself for a status without a name.
std::string HttpStatusName(int status);
/// A time as header fields give it, such as "Wed, 30 Dec 2026 10:00:00 GMT", whatever the locale.
std::string HttpDate(HttpRequestProperties::Time time);
/// Writes every byte but the unreserved characters as a percent sign and two digits.
std::string PercentEncode(std::string_view text);

}  // namespace Platform
