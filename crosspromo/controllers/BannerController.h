/*
 * Declares the banner unit's controller and the component that brings it the plugin's messages.
 * The controller adds overriding and unloading to the events that its base handles. It holds the
 * component from `Initialize` to `Deinitialize`, and the component refers back to it for the same
 * time.
 */
#pragma once

#include "crosspromo/ads/Banner.h"
#include "crosspromo/controllers/Communication.h"
#include "crosspromo/controllers/WebViewController.h"

namespace Nembril::CrossPromo {

class BannerCommunication;

/// A banner stays registered until the plugin reports it unloaded.
class BannerController final : public WebViewController<Banner, AdUnit::Banner> {
public:
    using WebViewController::WebViewController;

    static Vec2 GetSupportedBannerSize() { return {320.f, 50.f}; }

    void Initialize() override;
    void Deinitialize() override;

    void OnAdExecuted(const std::string& identifier, bool success) override;
    // Only logs, and leaves the banner registered.
    void OnAdHidden(const std::string& identifier, bool grantReward) override;
    void OnAdOverriden(const std::string& identifier);
    // Gives up the controller's share of the banner. An unknown identifier changes nothing.
    void OnBannerUnloaded(const std::string& identifier) { Forget(identifier); }

private:
    // Takes "override" and "unloaded" itself, where the flag has no meaning, and leaves the rest
    // to the base.
    bool Dispatch(const std::string& adId, const std::string& eventId, bool flag) override;

    Ref<BannerCommunication> bannerCommunication;
};

// Keeps no state of its own: each handler passes the identifier on to one controller method.
class BannerCommunication final : public Communication<BannerController> {
public:
    static void Describe(TypeBuilder<BannerCommunication>& type);

private:
    void OnBannerShown(const std::string& identifier);
    void OnBannerFailedToShow(const std::string& identifier);
    void OnBannerClicked(const std::string& identifier);
    void OnBannerOverriden(const std::string& identifier);
    void OnBannerUnloaded(const std::string& identifier);
};

}  // namespace Nembril::CrossPromo
