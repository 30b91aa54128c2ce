/*
 * Show opens a native popup, suspends until its close message arrives, and then reports every
 * requested consent as granted. The message comes through a receiver component registered under a
 * fixed name. ShowNativePopup gathers the texts from the configuration or the localization
 * service, and the links from the application's metadata.
 */
#include "privacy/consent/views/PrivacyPolicyView.h"

#include "framework/Core.h"
#include "framework/config/Config.h"
#include "framework/host/NativeProxyUtility.h"
#include "framework/log/Log.h"
#include "framework/modules/ILocalizationService.h"
#include "platform/java/JavaClass.h"
#include "privacy/metadata/IApplicationMetadataService.h"

namespace Nembril {
namespace {

constexpr const char* ReceiverName = "core_default_pp_tos_view";

}  // namespace

Task<ConsentViewResult> PrivacyPolicyView::Show(ConsentStates consentsStates) {
    // Tests and sets the flag in one step. A second call on this view while the first is suspended
    // gets an error result and opens nothing.
    if (std::exchange(isShowing, true)) co_return ConsentViewResult("Can't show multiple consent screens at once");

    const TaskSource<> closed;
    auto& receiver = NativeProxyUtility::GetOrAddNativeProxy<PrivacyPolicyViewController>(ReceiverName);
    // Subscribes before the popup is opened, so that its close can't come unheard.
    const Subscription listening = receiver.PopupClosed.Subscribe([closed] {
        // Removes the receiver before completing the task, so the removal has been requested by
        // the time Show resumes.
        NativeProxyUtility::RemoveNativeProxy<PrivacyPolicyViewController>(ReceiverName);
        closed.SetResult();
    });
    ShowNativePopup();
    co_await closed.GetTask();

    isShowing = false;
    // Overwrites whatever status came in: a type passed as `Denied` leaves as `Granted`.
    for (ConsentState& state : consentsStates) state.Status = ConsentStatus::Granted;
    co_return ConsentViewResult(std::move(consentsStates));
}

void PrivacyPolicyView::ShowNativePopup() {
    const auto* metadata = Core::GetService<IApplicationMetadataService>();
    const std::string privacyUrl = metadata ? metadata->GetPrivacyPolicyUrl() : "";
    const std::string termsUrl = metadata ? metadata->GetTermsOfServiceUrl() : "";
    const auto config = Core::Config()->GetSection<PrivacyPolicyViewConfigNode>();
    const ::Platform::JavaClass popup("com.zelkor.privacy.PrivacyPopup");
    popup.CallStatic("ConfigureTosAndPrivacyPolicyPopup", config->pauseWhenDisplayingPopup);

    const ILocalizationService* localization = config->useLocalizationModule ? Core::Localization() : nullptr;
    // The missing service is logged, and the popup still appears with the plain texts.
    if (config->useLocalizationModule && !localization) {
        Log::Error("There is no Localization module in the project. Check your Privacy Policy View Config Node.");
    }
    // For the title this gives the service's string for "pp_popup_title", or "Important Notice"
    // without a service, if the defaults are unchanged.
    const auto text = [&](const std::string& key, const std::string& plain) {
        return localization ? localization->GetString(key) : plain;
    };
    // The arguments are matched by position and are all strings, so a swapped pair would go
    // unnoticed. Terms come before privacy, both for labels and links.
    popup.CallStatic("ShowTosAndPrivacyPolicyPopup", text(config->popupTitleKey, config->popupTitleText),
                     text(config->popupContentKey, config->popupContentText),
                     text(config->termsOfServiceButtonLabelKey, config->termsOfServiceButtonLabelText),
                     text(config->privacyPolicyButtonLabelKey, config->privacyPolicyButtonLabelText),
                     text(config->acknowledgeButtonLabelKey, config->acknowledgeButtonLabelText), termsUrl, privacyUrl,
                     text(config->cancelMessageKey, config->cancelMessageText));
}

}  // namespace Nembril
