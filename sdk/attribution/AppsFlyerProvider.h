#pragma once

#include "platform/sdks/AttributionSdk.h"
#include "sdk/Sdk.h"

namespace Karvo {

/// Runs the attribution SDK and turns its conversion data into analytics user properties. `ReceivedConversionData`
/// always comes within ten seconds of `Initialize`, with data or without, so it is safe to wait for.
class AppsFlyerProvider : public Engine::Component {
public:
    void Initialize(const std::string& appId, const std::string& devKey);
    void SetConsent(bool hasConsent) { hasGdprConsent = hasConsent; }
    void ChangeConsent(bool hasConsent) { SetConsent(hasConsent); }
    void AttributeAndOpenStore(const std::string& appId, const std::string& campaign, const Parameters& parameters);
    void SetUninstallToken(const std::string& token);

    /// True once the data has arrived or has been given up on.
    bool HasConversionData() const { return hasConversionData; }
    const std::optional<Parameters>& ConversionData() const { return conversionData; }

    bool hasGdprConsent = false;
    Engine::Event<> ReceivedConversionData;

protected:
    virtual void OnReceivedConversionData() { ReceivedConversionData.Raise(); }

private:
    void SendAdditionalData();
    void OnCallback(::Platform::AttributionCallback callback, const std::string& text);
    void OnConversionDataSuccess(const std::string& json);
    void OnConversionDataFail();
    void SetUserProperties(const Parameters& data);

    bool hasConversionData = false;
    std::optional<Parameters> conversionData;
};

}  // namespace Karvo
