#pragma once

#include <chrono>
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

struct HttpRequest {
    std::string url;
    std::string method = "GET";
    HttpHeaders headers;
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
/// Writes every byte but the unreserved characters as a percent sign and two digits.
std::string PercentEncode(std::string_view text);

}  // namespace Platform
