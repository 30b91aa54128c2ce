#pragma once

#include "framework/json/Json.h"
#include "platform/http/HttpMessage.h"

namespace Nembril {

/// What a `WebRequest` carries, and where it puts it.
class IWebRequestPayload {
public:
    virtual ~IWebRequestPayload() = default;

    virtual const std::string& Payload() const = 0;
    virtual std::string ContentType() const = 0;
    virtual std::string DefaultMethod() const = 0;
    virtual bool AttachToUri() const = 0;
    /// The request's body, if it has one.
    virtual std::optional<std::string> BinaryData() const = 0;
};

/// A query string.
class UrlEncodedPayload final : public IWebRequestPayload {
public:
    /// Encodes the values and takes the keys as they are.
    static std::shared_ptr<UrlEncodedPayload> CreateFromDictionary(
        const std::vector<std::pair<std::string, std::string>>& parameters);

    const std::string& Payload() const override { return query; }
    std::string ContentType() const override { return "application/x-www-form-urlencoded"; }
    std::string DefaultMethod() const override { return "GET"; }
    bool AttachToUri() const override { return true; }
    std::optional<std::string> BinaryData() const override { return std::nullopt; }

private:
    std::string query;
};

/// A JSON body.
class JsonPayload final : public IWebRequestPayload {
public:
    template <class T>
    static std::shared_ptr<JsonPayload> CreatePostFromObject(const T& object) {
        auto payload = std::make_shared<JsonPayload>();
        payload->json = Json::SerializeToString(object, false);
        return payload;
    }

    const std::string& Payload() const override { return json; }
    std::string ContentType() const override { return "application/json"; }
    std::string DefaultMethod() const override { return "POST"; }
    bool AttachToUri() const override { return false; }
    std::optional<std::string> BinaryData() const override { return json; }

private:
    std::string json;
};

/// An object as the JSON body of a request that goes straight to the platform's client.
struct JsonHttpContent : ::Platform::HttpContent {
    template <class T>
    explicit JsonHttpContent(const T& object, const std::string& encoding = "utf-8")
        : HttpContent(Encode(Json::SerializeToString(object, false), encoding)) {}

private:
    static HttpContent Encode(const std::string& json, const std::string& encoding);
};

}  // namespace Nembril
