/*
 * Ties the banner plugin's messages to the banners that the controller has registered. They come
 * either as named messages to `BannerCommunication`, which forwards them, or as event texts
 * through `Dispatch`. Both ways end in the same controller methods, which go by the banner's
 * identifier. `Initialize` connects the receiver, and `Deinitialize` cuts it off again.
 */
#include "crosspromo/controllers/BannerController.h"

#include "framework/host/NativeProxyUtility.h"

namespace Nembril::CrossPromo {
namespace {

// Adding and removing must use the same name, or the receiver would outlive its controller's
// shutdown.
constexpr const char* ReceiverName = "core_CrossPromo_banners";

}  // namespace

void BannerController::Initialize() {
    WebViewController::Initialize();
    bannerCommunication = NativeProxyUtility::GetOrAddNativeProxy<BannerCommunication>(ReceiverName);
    bannerCommunication->Initialize(*this);
}

void BannerController::Deinitialize() {
    WebViewController::Deinitialize();
    // The receiver lets go of the controller before it is removed, so a late message is only
    // logged. The exchange empties the field, and a second call skips this step.
    if (const auto receiver = std::exchange(bannerCommunication, nullptr)) receiver->Deinitialize();
    NativeProxyUtility::RemoveNativeProxy<BannerCommunication>(ReceiverName);
}

void BannerController::OnAdExecuted(const std::string& identifier, bool success) {
    if (const auto banner = Find(identifier)) banner->OnBannerExecuted(success);
}

void BannerController::OnAdHidden(const std::string& /*identifier*/, bool /*grantReward*/) {
    // The banner stays registered, since hiding is not unloading.
    Log::Info("[CP] Banner hidden.");
}

void BannerController::OnAdOverriden(const std::string& identifier) {
    Log::Warning("[CP] You've shown another banner w/o properly destroying previous banner.");
    // The banner is marked but not forgotten, so later messages still find it until it is
    // unloaded.
    if (const auto banner = Find(identifier)) banner->MarkDestroyed();
}

bool BannerController::Dispatch(const std::string& adId, const std::string& eventId, bool flag) {
    if (eventId == "override") {
        OnAdOverriden(adId);
    } else if (eventId == "unloaded") {
        OnBannerUnloaded(adId);
    } else {
        // The base knows "click", "hidden" and "shown". Its false goes back to `HandleAdEvent`,
        // which logs the event as unrecognized.
        return WebViewController::Dispatch(adId, eventId, flag);
    }
    return true;
}

void BannerCommunication::Describe(TypeBuilder<BannerCommunication>& type) {
    // Pairs each message name with its private handler; a new message needs an entry here as well
    // as a method.
    type.Method("OnBannerShown", &BannerCommunication::OnBannerShown)
        .Method("OnBannerFailedToShow", &BannerCommunication::OnBannerFailedToShow)
        .Method("OnBannerClicked", &BannerCommunication::OnBannerClicked)
        .Method("OnBannerOverriden", &BannerCommunication::OnBannerOverriden)
        .Method("OnBannerUnloaded", &BannerCommunication::OnBannerUnloaded);
}

void BannerCommunication::OnBannerShown(const std::string& identifier) {
    // Success and failure share one controller method and differ only in this flag.
    Forward("OnBannerShown", identifier, &BannerController::OnAdExecuted, true);
}

void BannerCommunication::OnBannerFailedToShow(const std::string& identifier) {
    Forward("OnBannerFailedToShow", identifier, &BannerController::OnAdExecuted, false);
}

void BannerCommunication::OnBannerClicked(const std::string& identifier) {
    Forward("OnBannerClicked", identifier, &BannerController::OnAdClicked);
}

void BannerCommunication::OnBannerOverriden(const std::string& identifier) {
    Forward("OnBannerOverriden", identifier, &BannerController::OnAdOverriden);
}

void BannerCommunication::OnBannerUnloaded(const std::string& identifier) {
    Forward("OnBannerUnloaded", identifier, &BannerController::OnBannerUnloaded);
}

}  // namespace Nembril::CrossPromo
