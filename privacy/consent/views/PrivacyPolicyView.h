#pragma once

#include "engine/scene/Component.h"
#include "privacy/consent/views/IConsentView.h"
#include "privacy/consent/views/PrivacyPolicyViewConfigNode.h"

namespace Nembril {

/// The receiver of the native popup's one message. It exists only while the popup is up.
class PrivacyPolicyViewController final : public Component {
public:
    static void Describe(TypeBuilder<PrivacyPolicyViewController>& type) {
        type.Method("NativePopupClosed", &PrivacyPolicyViewController::NativePopupClosed);
    }

    Event<> PopupClosed;

private:
    void NativePopupClosed(const std::string& /*unused*/) { PopupClosed.Raise(); }
};

/// Shows the native privacy and terms popup, which closes only by being accepted, and then grants all it was asked for.
/// Views that show it at the same time are all answered by that one close.
class PrivacyPolicyView final : public IConsentView {
public:
    static void Describe(TypeBuilder<PrivacyPolicyView>& type) { type.Base<IConsentView>(); }

    ConsentType SupportedConsentTypes() const override {
        return Without(ConsentType::All, ConsentType::AdvertisingIdentifier);
    }
    Task<ConsentViewResult> Show(ConsentStates consentsStates) override;

private:
    static void ShowNativePopup();

    bool isShowing = false;
};

}  // namespace Nembril
