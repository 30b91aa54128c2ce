/*
 * Goes through up to three stages: core initialized, plugins initialized, remote configuration
 * downloaded. Assigning `waiting` moves to the next stage and replaces the subscription of the one
 * before.
 */
#include "framework/config/PluginsRemoteConfigHandler.h"

#include "framework/Core.h"
#include "framework/config/ConfigTools.h"
#include "framework/modules/IPluginsService.h"

namespace Nembril {

void PluginsRemoteHandlerConfig::Describe(TypeBuilder<PluginsRemoteHandlerConfig>& type) {
    type.Field("coreDiffKey", &PluginsRemoteHandlerConfig::coreDiffKey, FormerlySerializedAsAttribute{{"CoreDiffKey"}});
}

void PluginsRemoteConfigHandler::Describe(TypeBuilder<PluginsRemoteConfigHandler>& type) {
    type.Name("Nembril.Initialization.PluginsRemoteConfigHandler");
}

void PluginsRemoteConfigHandler::Initialize(std::function<void()> configDownloadedCallback) {
    // The key is copied once, so a patch that changes it has no effect here until the next
    // `Initialize`. An empty key means no subscription at all.
    coreDiffKey = Core::Config()->GetSection<PluginsRemoteHandlerConfig>()->coreDiffKey;
    if (!coreDiffKey.empty()) waiting = Core::InitializationSucceeded.Subscribe([this] { OnCoreInitialized(); });
    if (configDownloadedCallback) configDownloadedCallback();
}

void PluginsRemoteConfigHandler::Deinitialize(std::function<void()> callback) {
    // Ends whichever stage is current. A patch that was already applied stays in force.
    waiting.reset();
    if (callback) callback();
}

void PluginsRemoteConfigHandler::OnCoreInitialized() {
    IPluginsService* plugins = Core::Plugins();
    if (!plugins) return;
    if (plugins->ArePluginsInitialized()) {
        FollowPatches();
    } else {
        waiting = plugins->Initialized.Subscribe([this] { FollowPatches(); });
    }
}

void PluginsRemoteConfigHandler::FollowPatches() {
    waiting = Core::Plugins()->Config().NewConfigDownloaded.Subscribe([this] { TryPatch(); });
    // Parameters may have arrived before the subscription, and the event would not tell of those.
    TryPatch();
}

void PluginsRemoteConfigHandler::TryPatch() const {
    const std::string patch = Core::Plugins()->Config().GetParameter(coreDiffKey, "");
    // The same text may come with every download; `ApplyPatch` recognises the patch that is
    // already saved and returns early.
    if (!patch.empty()) ConfigTools::ApplyPatch(patch, true);
}

}  // namespace Nembril
