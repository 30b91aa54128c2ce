#pragma once

#include "sdk/Sdk.h"

namespace Karvo {

/// Sent by name.
enum class AdType { interstitial = 0, rewarded = 1, banner = 2 };
void Describe(Engine::TypeBuilder<AdType>& type);

/// Sends the SDK's analytics events about ads. Banners are not reported.
class AnalyticsTracker final : public Engine::Component {
public:
    void TrackDisplay(AdType adType, const std::string& placement);
    void TrackFill(AdType adType);
    /// A failure without a connection says nothing about the ads, so it is reported only after a probe has got through.
    void TrackAdFail(AdType adType, const std::string& placement);
    /// At most once for each installation.
    void TrackNoTablet();

private:
    Engine::Routine ProbeAndReportFailure(AdType adType, std::string placement);
};

}  // namespace Karvo
