#pragma once

#include "framework/Nembril.h"

namespace Nembril::CrossPromo {

enum class AdUnit : std::int32_t { EmbeddedSquare = 0, Banner = 1, Interstitial = 2, Rewarded = 3 };

inline void Describe(TypeBuilder<AdUnit>& type) {
    type.Enumerator("EmbeddedSquare", AdUnit::EmbeddedSquare)
        .Enumerator("Banner", AdUnit::Banner)
        .Enumerator("Interstitial", AdUnit::Interstitial)
        .Enumerator("Rewarded", AdUnit::Rewarded);
}

/// What an impression or a click is about.
struct DisplayedAdInfo {
    std::string placementIdentifier;
    /// The creative's address, as the server gave it.
    std::string creationId;
    std::string promotedAppId;
    std::string promotedAppName;
    std::string clickTrackingUrl;
    std::string impressionTrackingUrl;
    std::string promotedMediaType;
    std::string appStoreProductPageId;
    std::string alternativeClickUrl;
};

/// An ad for another of the publisher's apps, always held by a `std::shared_ptr`. Its events are raised on the main
/// thread. A destroyed ad cannot be shown again: ask the service for a new one.
class IAd : public Trackable {
public:
    virtual void Show() = 0;
    virtual void Click() = 0;
    virtual void Hide() = 0;
    virtual void Destroy() = 0;
    virtual void Impress() = 0;

    Event<> Shown;
    Event<> Hidden;
    Event<> ShowFailed;
    Event<> Clicked;
};

}  // namespace Nembril::CrossPromo
