/*
 * Declares the interstitial unit's controller and the component that brings it the plugin's
 * messages. The component calls the controller only between the controller's `Initialize` and
 * `Deinitialize`.
 */
#pragma once

#include "crosspromo/ads/Interstitial.h"
#include "crosspromo/controllers/Communication.h"
#include "crosspromo/controllers/WebViewController.h"

namespace Nembril::CrossPromo {

class InterstitialCommunication;

/// An interstitial stays registered until the plugin reports it hidden.
class InterstitialController final : public WebViewController<Interstitial, AdUnit::Interstitial> {
public:
    using WebViewController::WebViewController;

    void Initialize() override;
    void Deinitialize() override;
    // Forgets the ad, then hides it. A second report for the same identifier finds nothing and is
    // logged as a warning.
    void OnAdHidden(const std::string& identifier, bool grantReward) override;

private:
    // Set by `Initialize` and emptied by `Deinitialize`.
    Ref<InterstitialCommunication> platformProxy;
};

class InterstitialCommunication final : public Communication<InterstitialController> {
public:
    // Binds the message names to the private handlers below.
    static void Describe(TypeBuilder<InterstitialCommunication>& type);

private:
    void OnAdShown(const std::string& identifier);
    void OnAdFailedToShow(const std::string& identifier);
    void OnAdClicked(const std::string& identifier);
    void OnAdHidden(const std::string& identifier);
};

}  // namespace Nembril::CrossPromo
