#pragma once

#include "framework/services/CoreService.h"
#include "privacy/metadata/ApplicationMetadataConfigNode.h"
#include "privacy/metadata/IApplicationMetadataService.h"

namespace Nembril {

/// Answers from its section. An entry for the device's language holds even where it leaves a link empty.
class ApplicationMetadataService final : public CoreService, public IApplicationMetadataService {
public:
    static void Describe(TypeBuilder<ApplicationMetadataService>& type) { type.Base<IApplicationMetadataService>(); }

    std::string StoreApplicationIdentifier() const override { return identifier; }
    std::string GetPrivacyPolicyUrl() const override { return Urls().privacyPolicyUrl; }
    std::string GetTermsOfServiceUrl() const override { return Urls().termsOfServiceUrl; }

private:
    void OnInitialize() override;
    void OnDeinitialize() override {}
    LocalizedPrivacyPolicyUrls Urls() const;

    std::shared_ptr<ApplicationMetadataConfigNode> configNode = std::make_shared<ApplicationMetadataConfigNode>();
    std::string identifier;
};

}  // namespace Nembril
