/*
 * Writes SDK calls to the device's journal and takes the replies from the device's profile.
 * Initialize stores the receiver that Start answers, so it has to come first, while
 * AttributeAndOpenStore answers the receiver passed to it. Replies go through Answer, which posts
 * them to the device's queue and does not call back at once.
 */
#include "desktop/sdks/PhoneAttribution.h"

#include "platform/http/HttpMessage.h"

namespace Desktop {
namespace {

using namespace Platform;

constexpr const char* Name = "attribution";

ParameterValue ToParameter(const Json& value) {
    if (value.is_null()) return {};
    if (value.is_boolean()) return value.get<bool>();
    // Integers are tested before numbers in general, since is_number holds for them too: 3 stays
    // an integer and 3.5 becomes a double.
    if (value.is_number_integer()) return value.get<std::int64_t>();
    if (value.is_number()) return value.get<double>();
    // Lists and objects are kept as their JSON text.
    return value.is_string() ? value.get<std::string>() : value.dump();
}

}  // namespace

void PhoneAttribution::Initialize(const std::string& /*devKey*/, const std::string& appId, Receiver receiver) {
    _device->journal.Record(Name, "initialize", appId);  // The key is a secret, and the journal a plain file.
    _receiver = std::move(receiver);
}

void PhoneAttribution::SetCustomerUserId(const std::string& userId) {
    _device->journal.Record(Name, "setCustomerUserId", userId);
}

void PhoneAttribution::Start() {
    _device->journal.Record(Name, "start");
    if (_device->profile.online) {
        Answer(_receiver, AttributionCallback::ConversionData, _device->profile.conversionData);
    } else {
        Answer(_receiver, AttributionCallback::ConversionDataFailure, "The device is offline.");
    }
}

void PhoneAttribution::SetAdditionalData(const Parameters& data) {
    _device->journal.Record(Name, "setAdditionalData", data);
}

std::optional<Parameters> PhoneAttribution::ParseCallback(const std::string& json) const {
    // Malformed text throws here, so only a JSON null leads to an empty result.
    const Json parsed = Json::parse(json);
    if (parsed.is_null()) return std::nullopt;
    if (!parsed.is_object()) throw std::invalid_argument("The data is not a JSON object.");
    Parameters parameters;
    for (const auto& [key, value] : parsed.items()) parameters.emplace_back(key, ToParameter(value));
    return parameters;
}

void PhoneAttribution::AttributeAndOpenStore(const std::string& appId, const std::string& campaign,
                                             const Parameters& parameters, Receiver receiver) {
    _device->journal.Record(Name, "attributeAndOpenStore", appId, campaign, parameters);
    // Reports the store link and opens nothing itself.
    Answer(receiver, AttributionCallback::OpenStoreLink, "market://details?id=" + PercentEncode(appId));
}

void PhoneAttribution::SetUninstallToken(const std::string& /*token*/) {
    // The journal shows that a token came, but not the token.
    _device->journal.Record(Name, "setUninstallToken");
}

void PhoneAttribution::StartAdRevenue() {
    _device->journal.Record(Name, "startAdRevenue");
}

void PhoneAttribution::LogAdRevenue(const AdRevenue& revenue) {
    _device->journal.Record(Name, "logAdRevenue", revenue.monetizationNetwork, revenue.mediationNetwork,
                            revenue.revenue, revenue.currency, revenue.additionalParameters);
}

void PhoneAttribution::Answer(const Receiver& receiver, AttributionCallback callback, std::string text) {
    // The receiver and the text are copied into the task, as the caller's own may be gone when it
    // runs. Without a receiver nothing is posted, as when Start comes before Initialize.
    if (receiver) _device->answers.Post([=] { receiver(callback, text); });
}

}  // namespace Desktop
