#pragma once

#include "framework/services/CoreService.h"
#include "privacy/consent/ConsentConfigNode.h"
#include "privacy/consent/IConsentService.h"
#include "privacy/consent/stores/ConsentStatusController.h"
#include "privacy/consent/views/IConsentView.h"

namespace Nembril {

/// Asks for consents through the configured views, in a fixed order, and keeps the answers in the configured store. On
/// starting it asks for those that are marked automatic and still unknown. Without its section every status is
/// `Unknown` and every ask is unsupported.
class ConsentService final : public CoreService, public IConsentService {
public:
    static void Describe(TypeBuilder<ConsentService>& type);

    ConsentStatus GetConsentStatus(ConsentType consentType) override;
    void SetConsentStatus(ConsentType consentType, ConsentStatus consentStatus) override;
    Task<ConsentViewResult> AskForConsentAsync(ConsentType consentType) override;
    Task<ConsentViewResult> OpenConsentManagementAsync() override;

private:
    struct ConsentViewInfo {
        std::shared_ptr<IConsentView> CreateInstance() const { return consentViewType->Create().As<IConsentView>(); }

        const TypeInfo* consentViewType = nullptr;
        ConsentType consentType = ConsentType::None;
    };

    void OnInitialize() override;
    void OnDeinitialize() override;

    void CreateViewsInfos();
    Task<> AskForConsentAutomatically();
    Task<ConsentViewResult> ShowView(ConsentViewInfo info, ConsentType requested);
    ConsentStates StatesOf(ConsentType mask);
    void ApplyConsentStatusChange(const ConsentStates& previous, const ConsentStates& states);

    std::shared_ptr<ConsentConfigNode> configNode;
    std::unique_ptr<ConsentStatusController> consentStatusController;
    ConsentType supportedConsentTypes = ConsentType::None;
    std::vector<ConsentViewInfo> consentViewsInfo;
    ConsentViewInfo consentConfigurationView;
};

}  // namespace Nembril
