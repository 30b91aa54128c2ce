/*
 * Pairs a service, which turns a provider's answer into a shared status for its callers, with a
 * config section that holds a substitute status. The provider is chosen in the constructor, so
 * starting and stopping the service do nothing.
 */
#pragma once

#include "framework/config/ConfigNode.h"
#include "framework/services/CoreService.h"
#include "platform/text/Guid.h"
#include "privacy/advertising/AdvertisingIdentifierStatusProvider.h"

namespace Nembril {

/// For editing tools, which have no phone to ask.
struct AdvertisementsConfigNode final : ConfigNode {
    static constexpr std::string_view ConfigKey = "ads";

    static void Describe(TypeBuilder<AdvertisementsConfigNode>& type) {
        type.Field("editorAdvertisementIdentifierStatus",
                   &AdvertisementsConfigNode::editorAdvertisementIdentifierStatus, DontSerializeToConfig{});
    }
    std::string_view Key() const override { return ConfigKey; }

    // A new node gets a freshly generated identifier, no error and supported set to true, so it
    // reads as a successful answer until something replaces it.
    AdvertisingIdentifierStatus editorAdvertisementIdentifierStatus{::Platform::NewGuidText(), "", true};
};

/// Hands its queries to the first registered provider.
class AdvertisementsService final : public CoreService, public IAdvertisementsService {
public:
    static void Describe(TypeBuilder<AdvertisementsService>& type) { type.Base<IAdvertisementsService>(); }

    AdvertisementsService();

    Task<std::shared_ptr<const IAdvertisingIdentifierStatus>> GetAdvertisingIdentifierStatusAsync() override;

private:
    void OnInitialize() override {}
    void OnDeinitialize() override {}

    // Null when the constructor found nothing it could create; GetAdvertisingIdentifierStatusAsync
    // checks it before use.
    std::shared_ptr<AdvertisingIdentifierStatusProvider> advertisingIdentifierStatusProvider;
};

}  // namespace Nembril
