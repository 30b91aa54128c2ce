/*
 * Holds the application's links, general and per language, together with a few values for editing
 * tools. ApplicationMetadataService reads the links; UpgradeVersion adjusts a loaded endpoint.
 */
#pragma once

#include "framework/config/ConfigNode.h"
#include "framework/config/IVersionedConfigNode.h"

namespace Nembril {

// One language's pair of links. The code is compared, ignoring case, with the device's two-letter
// code: "EN" matches "en", but "en-US" would not.
struct LocalizedPrivacyPolicyUrls {
    static void Describe(TypeBuilder<LocalizedPrivacyPolicyUrls>& type) {
        type.Field("isoLanguageCode", &LocalizedPrivacyPolicyUrls::isoLanguageCode)
            .Field("privacyPolicyUrl", &LocalizedPrivacyPolicyUrls::privacyPolicyUrl)
            .Field("termsOfServiceUrl", &LocalizedPrivacyPolicyUrls::termsOfServiceUrl);
    }

    std::string isoLanguageCode;
    std::string privacyPolicyUrl;
    std::string termsOfServiceUrl;
};

struct ApplicationMetadataConfigNode final : ConfigNode, IVersionedConfigNode {
    static constexpr std::string_view ConfigKey = "core_applicationMetadata";
    static constexpr std::string_view DefaultEndpoint = "https://attribution.tarnwick.test/";
    static constexpr std::string_view FormerDefaultEndpoint = "https://reports.tarnwick.test/";

    static void Describe(TypeBuilder<ApplicationMetadataConfigNode>& type) {
        using Self = ApplicationMetadataConfigNode;
        type.Field("privacyPolicyUrl", &Self::privacyPolicyUrl)
            .Field("termsOfServiceUrl", &Self::termsOfServiceUrl)
            .Field("localizedUrls", &Self::localizedUrls)
            .Field("companyIndex", &Self::companyIndex, DontSerializeToJsonAttribute{})
            .Field("advertisingAttributionReportEndpoint", &Self::advertisingAttributionReportEndpoint,
                   DontSerializeToJsonAttribute{})
            .Field("appStoreId", &Self::appStoreId, DontSerializeToJsonAttribute{});
    }
    std::string_view Key() const override { return ConfigKey; }

    // Returns whether the node was changed. Only an exact match with the former default is
    // replaced, so an endpoint of the application's own is kept, and a second call changes nothing
    // and returns false.
    bool UpgradeVersion() override {
        if (advertisingAttributionReportEndpoint != FormerDefaultEndpoint) return false;
        advertisingAttributionReportEndpoint = DefaultEndpoint;
        return true;
    }

    // The general links, used when no entry matches the device's language.
    std::string privacyPolicyUrl;
    std::string termsOfServiceUrl;
    // Order matters when a language is listed twice: the first entry wins.
    std::vector<LocalizedPrivacyPolicyUrls> localizedUrls;

    // For editing tools.
    int companyIndex = 0;
    std::string advertisingAttributionReportEndpoint{DefaultEndpoint};
    std::string appStoreId;
};

}  // namespace Nembril
