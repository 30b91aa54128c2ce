/*
 * Ties the interstitial plugin's messages to the ads that the controller has handed out.
 * `InterstitialCommunication` receives them by name and forwards each to a controller method,
 * which looks the ad up by its identifier. The receiver is connected in `Initialize` and detached
 * in `Deinitialize`. A hidden message ends the ad's registration.
 */
#include "crosspromo/controllers/InterstitialController.h"

#include "framework/host/NativeProxyUtility.h"

namespace Nembril::CrossPromo {
namespace {

// `Deinitialize` must remove the receiver under the name that `Initialize` gave it.
constexpr const char* ReceiverName = "core_CrossPromo_Interstitials";

}  // namespace

void InterstitialController::Initialize() {
    WebViewController::Initialize();
    platformProxy = NativeProxyUtility::GetOrAddNativeProxy<InterstitialCommunication>(ReceiverName);
    platformProxy->Initialize(*this);
}

void InterstitialController::Deinitialize() {
    WebViewController::Deinitialize();
    // Detached first, so that a message arriving late finds no controller and is only logged.
    if (const auto receiver = std::exchange(platformProxy, nullptr)) receiver->Deinitialize();
    NativeProxyUtility::RemoveNativeProxy<InterstitialCommunication>(ReceiverName);
}

void InterstitialController::OnAdHidden(const std::string& identifier, bool /*grantReward*/) {
    // The order matters. `Find` takes a share in the ad, which keeps it alive through `Forget`;
    // and by the time `Hide` raises its event, the ad is no longer registered.
    const auto ad = Find(identifier, "a 'hidden'");
    Forget(identifier);
    if (ad) ad->Hide();
}

void InterstitialCommunication::Describe(TypeBuilder<InterstitialCommunication>& type) {
    type.Method("OnAdShown", &InterstitialCommunication::OnAdShown)
        .Method("OnAdFailedToShow", &InterstitialCommunication::OnAdFailedToShow)
        .Method("OnAdClicked", &InterstitialCommunication::OnAdClicked)
        .Method("OnAdHidden", &InterstitialCommunication::OnAdHidden);
}

void InterstitialCommunication::OnAdShown(const std::string& identifier) {
    // The flag tells the shared method whether the show succeeded.
    Forward("OnAdShown", identifier, &InterstitialController::OnAdExecuted, true);
}

void InterstitialCommunication::OnAdFailedToShow(const std::string& identifier) {
    Forward("OnAdFailedToShow", identifier, &InterstitialController::OnAdExecuted, false);
}

void InterstitialCommunication::OnAdClicked(const std::string& identifier) {
    Forward("OnAdClicked", identifier, &InterstitialController::OnAdClicked);
}

void InterstitialCommunication::OnAdHidden(const std::string& identifier) {
    // `OnAdHidden` wants a reward flag for every unit; an interstitial ignores it.
    Forward("OnAdHidden", identifier, &InterstitialController::OnAdHidden, false);
}

}  // namespace Nembril::CrossPromo
