/*
 * Puts up a popup with the caller's texts and, if asked, stops the game until it is accepted. Show
 * fills the labels, keeps the two addresses for the link methods and saves the time scale. Accept
 * undoes the pause and removes the popup before it tells the listeners.
 */
#include "desktop/screens/PrivacyPopup.h"

#include "engine/runtime/Runtime.h"
#include "platform/Browser.h"

namespace Desktop {

using namespace Engine;

void PrivacyPopup::Describe(TypeBuilder<PrivacyPopup>& type) {
    type.Field("title", &PrivacyPopup::_title, Required{})
        .Field("description", &PrivacyPopup::_description, Required{})
        .Field("termsLabel", &PrivacyPopup::_termsLabel, Required{})
        .Field("privacyLabel", &PrivacyPopup::_privacyLabel, Required{})
        .Field("acceptLabel", &PrivacyPopup::_acceptLabel, Required{})
        .Field("cancelMessage", &PrivacyPopup::_cancelMessage, Required{})
        .Method("OpenTerms", &PrivacyPopup::OpenTerms)
        .Method("OpenPrivacyPolicy", &PrivacyPopup::OpenPrivacyPolicy)
        .Method("Refuse", &PrivacyPopup::Refuse)
        .Method("Accept", &PrivacyPopup::Accept);
}

PrivacyPopup& PrivacyPopup::Show(const Texts& texts, bool pausesEngine) {
    PrivacyPopup& popup = Template<PrivacyPopup>("PrivacyPopup").Instantiate();
    popup.Object().SurviveSceneLoads();
    popup._title->SetText(texts.title);
    popup._description->SetText(texts.description);
    popup._termsLabel->SetText(texts.termsLabel);
    popup._privacyLabel->SetText(texts.privacyLabel);
    popup._acceptLabel->SetText(texts.acceptLabel);
    popup._cancelMessage->SetText(texts.cancelMessage);
    popup._termsUrl = texts.termsUrl;
    popup._privacyUrl = texts.privacyUrl;
    if (pausesEngine) {
        // The scale must be saved before it is zeroed: a game running at 0.5 gets 0.5 back.
        popup._resumeScale = Time::Scale();
        Time::SetScale(0.f);
        Runtime::Current().SetPaused(true);
    }
    return popup;
}

void PrivacyPopup::OpenTerms() {
    Platform::OpenUrl(_termsUrl);
}

void PrivacyPopup::OpenPrivacyPolicy() {
    Platform::OpenUrl(_privacyUrl);
}

void PrivacyPopup::Refuse() {
    // Refusing closes nothing and only uncovers the message.
    _cancelMessage->Object().SetActive(true);
}

void PrivacyPopup::Accept() {
    // Tests whether a scale was saved, not its value, so a game that stood at 0 is unpaused too.
    if (_resumeScale) {
        Time::SetScale(*_resumeScale);
        Runtime::Current().SetPaused(false);
    }
    Object().SetActive(false);
    Object().Destroy();
    // Raised last, so listeners find time restored and the popup hidden. The component must still
    // be alive after Destroy for this.
    Accepted.Raise();
}

}  // namespace Desktop
