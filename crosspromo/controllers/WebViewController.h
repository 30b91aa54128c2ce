#pragma once

#include "crosspromo/ads/WebViewAd.h"
#include "crosspromo/controllers/AdUnitControllerBase.h"
#include "engine/core/Text.h"
#include "framework/log/Log.h"

namespace Nembril::CrossPromo {

/// How a plugin's event arrives when it is three texts.
using AdAction = void (*)(const std::string& adId, const std::string& eventId, const std::string& data);

/// Keeps the web-view ads that it has handed out by their identifiers, and routes their plugin's answers to them.
template <class AdClass, AdUnit Unit>
class WebViewController : public AdUnitControllerBase {
public:
    using AdUnitControllerBase::AdUnitControllerBase;

    AdUnit SupportedAdUnit() const final { return Unit; }
    void Initialize() override { controller = this; }
    void Deinitialize() override { controller = nullptr; }

    std::shared_ptr<IAd> GetAdForPlacement(const std::string& placement) final {
        const AdData* data = NextAd(placement, true);
        if (!data) return nullptr;
        const auto ad = std::make_shared<AdClass>(*data, placement);
        return activeAds[ad->Identifier()] = ad;
    }

    /// An `AdAction` for the started controller.
    static void HandleAdEvent(const std::string& adId, const std::string& eventId, const std::string& data) {
        if (!controller) {
            Log::ErrorFormat("[CP] {0} event received, but the controller is not set!", Unit);
        } else if (!controller->Dispatch(adId, eventId, ParseBool(data).value_or(false))) {
            Log::ErrorFormat("[CP] Unrecognized ad event {0} for {1} with id {2} and data: {3}", eventId,
                             WebViewAd::KindOf(Unit), adId, data);
        }
    }

    virtual void OnAdExecuted(const std::string& identifier, bool success) {
        if (const auto ad = Find(identifier, "an 'executed'")) ad->OnAdExecuted(success);
    }
    void OnAdClicked(const std::string& identifier) {
        if (const auto ad = Find(identifier, "a 'clicked'")) ad->Click();
    }
    virtual void OnAdHidden(const std::string& identifier, bool grantReward) = 0;

protected:
    /// False for an event that it does not know.
    virtual bool Dispatch(const std::string& adId, const std::string& eventId, bool flag) {
        if (eventId == "click") {
            OnAdClicked(adId);
        } else if (eventId == "hidden") {
            OnAdHidden(adId, flag);
        } else if (eventId == "shown") {
            OnAdExecuted(adId, flag);
        } else {
            return false;
        }
        return true;
    }

    /// Null for an ad that is gone. That is worth a warning except for a banner, which may be unloaded at any time.
    std::shared_ptr<AdClass> Find(const std::string& identifier, std::string_view event = {}) const {
        if (const auto found = activeAds.find(identifier); found != activeAds.end()) return found->second;
        if (Unit != AdUnit::Banner) {
            Log::WarningFormat("Received {0} event for {1} which is no longer available.", event,
                               WebViewAd::KindOf(Unit));
        }
        return nullptr;
    }
    void Forget(const std::string& identifier) { activeAds.erase(identifier); }

private:
    static inline Ref<WebViewController> controller;

    std::map<std::string, std::shared_ptr<AdClass>> activeAds;
};

}  // namespace Nembril::CrossPromo
