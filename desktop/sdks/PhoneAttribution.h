/*
 * Implements the attribution interface on top of a device: calls are noted in its journal, and
 * replies are posted to its answer queue. The receiver given to Initialize is kept for Start.
 */
#pragma once

#include "desktop/device/Device.h"
#include "platform/sdks/AttributionSdk.h"

namespace Desktop {

/// The attribution SDK: once started it reports the profile's conversion data, or a failure while the phone is offline.
class PhoneAttribution final : public Platform::AttributionSdk {
public:
    explicit PhoneAttribution(SharedDevice device) : _device(std::move(device)) {}

    void Initialize(const std::string& devKey, const std::string& appId, Receiver receiver) override;
    void SetCustomerUserId(const std::string& userId) override;
    void Start() override;
    // A fixed text, the same on every run and for every profile.
    std::string DeviceId() const override { return "desktop-attribution-device"; }
    void SetAdditionalData(const Platform::Parameters& data) override;
    std::optional<Platform::Parameters> ParseCallback(const std::string& json) const override;
    void AttributeAndOpenStore(const std::string& appId, const std::string& campaign,
                               const Platform::Parameters& parameters, Receiver receiver) override;
    void SetUninstallToken(const std::string& token) override;
    void StartAdRevenue() override;
    void LogAdRevenue(const Platform::AdRevenue& revenue) override;

private:
    // Posts the reply for later; an empty receiver gets none.
    void Answer(const Receiver& receiver, Platform::AttributionCallback callback, std::string text);

    SharedDevice _device;
    // Empty until Initialize, and replaced if that is called again.
    Receiver _receiver;
};

}  // namespace Desktop
