/*
 * Describes the consent section of the configuration. ConsentService reads it once on starting, to
 * build its list of views and open the store, and reads the view entries again to find the
 * consents to ask for automatically.
 */
#pragma once

#include "framework/config/ConfigNode.h"
#include "privacy/consent/Consent.h"

namespace Nembril {

struct ConsentTypeViewConfiguration {
    static void Describe(TypeBuilder<ConsentTypeViewConfiguration>& type) {
        using Self = ConsentTypeViewConfiguration;
        type.Field("consentType", &Self::consentType)
            .Field("consentViewTypeName", &Self::consentViewTypeName)
            .Field("askForConsentAutomatically", &Self::askForConsentAutomatically);
    }

    // May be a mask, in which case one view asks for several consents. Entries naming the same
    // view are merged.
    ConsentType consentType = ConsentType::None;
    // An entry with an empty name is skipped: its types do not become supported and are not asked
    // for automatically.
    std::string consentViewTypeName;
    bool askForConsentAutomatically = false;
};

/// Which view asks for which consents, and where the answers are kept. Types go by their full names.
struct ConsentConfigNode final : ConfigNode {
    // ConsentService looks for this key to decide whether consent is set up at all.
    static constexpr std::string_view ConfigKey = "consent";

    static void Describe(TypeBuilder<ConsentConfigNode>& type) {
        using Self = ConsentConfigNode;
        type.Field("consentTypeViewConfigurations", &Self::consentTypeViewConfigurations)
            .Field("consentManagementViewTypeName", &Self::consentManagementViewTypeName)
            .Field("consentStatusDataTypeName", &Self::consentStatusDataTypeName)
            .Field("maskAdvertisingIdentifierValueWhenNotRequired",
                   &Self::maskAdvertisingIdentifierValueWhenNotRequired)
            .Field("editorAdvertisingIdentifierConsentStatus", &Self::editorAdvertisingIdentifierConsentStatus);
    }
    std::string_view Key() const override { return ConfigKey; }

    // Absent and empty differ: without a list, every type counts as automatic, and with an empty
    // one, none does. Neither gives any type a view.
    std::optional<std::vector<ConsentTypeViewConfiguration>> consentTypeViewConfigurations;
    std::string consentManagementViewTypeName;
    std::string consentStatusDataTypeName;
    // For editing tools.
    bool maskAdvertisingIdentifierValueWhenNotRequired = true;
    ConsentStatus editorAdvertisingIdentifierConsentStatus = ConsentStatus::Granted;
};

}  // namespace Nembril
