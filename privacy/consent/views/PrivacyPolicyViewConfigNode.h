/*
 * Holds the settings of the privacy popup as one configuration section. Describe ties each member
 * to the name it has in the data, and the initializers give the values that a new node starts
 * with. Each text exists twice, as a localization key and as a plain string, and PrivacyPolicyView
 * picks one of the two sets for the whole popup.
 */
#pragma once

#include "privacy/metadata/ApplicationMetadataConfigNode.h"

namespace Nembril {

/// The privacy popup's texts, each with the key under which a localization service would hold it.
struct PrivacyPolicyViewConfigNode final : ConfigNode {
    // Key() returns this same constant, so the type and its instances agree on the section's name.
    static constexpr std::string_view ConfigKey = "core.default_pp_screen";

    static void Describe(TypeBuilder<PrivacyPolicyViewConfigNode>& type) {
        using Self = PrivacyPolicyViewConfigNode;
        // These strings are separate from the members' names: renaming a member leaves the name in
        // the data as it was, while changing a string changes it. A new member needs its own entry
        // here.
        type.Field("pauseWhenDisplayingPopup", &Self::pauseWhenDisplayingPopup)
            .Field("useLocalizationModule", &Self::useLocalizationModule)
            .Field("popupTitleKey", &Self::popupTitleKey)
            .Field("popupContentKey", &Self::popupContentKey)
            .Field("privacyPolicyButtonLabelKey", &Self::privacyPolicyButtonLabelKey)
            .Field("termsOfServiceButtonLabelKey", &Self::termsOfServiceButtonLabelKey)
            .Field("acknowledgeButtonLabelKey", &Self::acknowledgeButtonLabelKey)
            .Field("cancelMessageKey", &Self::cancelMessageKey)
            .Field("popupTitleText", &Self::popupTitleText)
            .Field("popupContentText", &Self::popupContentText)
            .Field("privacyPolicyButtonLabelText", &Self::privacyPolicyButtonLabelText)
            .Field("termsOfServiceButtonLabelText", &Self::termsOfServiceButtonLabelText)
            .Field("acknowledgeButtonLabelText", &Self::acknowledgeButtonLabelText)
            .Field("cancelMessageText", &Self::cancelMessageText)
            .Field("termsOfServiceUrl", &Self::termsOfServiceUrl, DontSerializeToJsonAttribute{})
            .Field("privacyPolicyUrl", &Self::privacyPolicyUrl, DontSerializeToJsonAttribute{})
            .Field("localizedUrls", &Self::localizedUrls, DontSerializeToJsonAttribute{})
            .Field("companyIndex", &Self::companyIndex, DontSerializeToJsonAttribute{});
    }
    std::string_view Key() const override { return ConfigKey; }

    // Handed to the native popup before it is shown.
    bool pauseWhenDisplayingPopup = true;
    // When true, the keys are looked up, provided that a localization service exists. When false,
    // the plain texts are used even if there is one.
    bool useLocalizationModule = true;
    // Each key pairs with the text of the same stem: popupTitleKey with popupTitleText, and so on.
    // A change of meaning in one needs the same change in the other.
    std::string popupTitleKey = "pp_popup_title";
    std::string popupContentKey = "pp_popup_contents_both";
    std::string privacyPolicyButtonLabelKey = "pp_privacy_policy_button_label";
    std::string termsOfServiceButtonLabelKey = "pp_tos_button_label";
    std::string acknowledgeButtonLabelKey = "pp_ack_button_label";
    std::string cancelMessageKey = "pp_cancel_label";
    // The plain texts are shown as they stand, whatever the device's language.
    std::string popupTitleText = "Important Notice";
    std::string popupContentText = "I confirm I have read and accept the Privacy Policy and Terms of Service.";
    std::string privacyPolicyButtonLabelText = "Privacy Policy";
    std::string termsOfServiceButtonLabelText = "Terms of Service";
    std::string acknowledgeButtonLabelText = "Accept & Continue";
    std::string cancelMessageText = "You need to accept the privacy policy first.";

    // For editing tools: the popup takes its links from the application's metadata.
    std::string termsOfServiceUrl;
    std::string privacyPolicyUrl;
    // The entry type is shared with the application's metadata section, which is why that header
    // is included.
    std::vector<LocalizedPrivacyPolicyUrls> localizedUrls;
    int companyIndex = 0;
};

}  // namespace Nembril
