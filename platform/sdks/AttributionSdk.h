#pragma once

#include <functional>
#include <optional>

#include "platform/Parameters.h"
#include "platform/Pluggable.h"

namespace Platform {

/// The answers of the attribution SDK. Each comes with one text.
enum class AttributionCallback {
    ConversionData,
    ConversionDataFailure,
    AppOpenAttribution,
    AppOpenAttributionFailure,
    InviteLink,
    InviteLinkFailure,
    OpenStoreLink,
};

struct AdRevenue {
    std::string monetizationNetwork;
    std::string mediationNetwork;
    double revenue = 0;
    std::string currency;
    Parameters additionalParameters;
};

/// The outside SDK that tells which campaign led to this installation, with its ad-revenue connector. It is called on
/// the main thread and answers on any.
class AttributionSdk : public Pluggable<AttributionSdk> {
public:
    using Receiver = std::function<void(AttributionCallback, const std::string&)>;

    virtual void Initialize(const std::string& /*devKey*/, const std::string& /*appId*/, Receiver /*receiver*/) {}
    virtual void SetCustomerUserId(const std::string& /*userId*/) {}
    virtual void Start() {}
    virtual std::string DeviceId() const { return {}; }
    virtual void SetAdditionalData(const Parameters& /*data*/) {}
    /// Reads the JSON text of a callback. None for a JSON null; throws when it is not an object.
    virtual std::optional<Parameters> ParseCallback(const std::string& /*json*/) const { return std::nullopt; }
    virtual void AttributeAndOpenStore(const std::string& /*appId*/, const std::string& /*campaign*/,
                                       const Parameters& /*parameters*/, Receiver /*receiver*/) {}
    virtual void SetUninstallToken(const std::string& /*token*/) {}

    virtual void StartAdRevenue() {}
    virtual void LogAdRevenue(const AdRevenue& /*revenue*/) {}
};

}  // namespace Platform
