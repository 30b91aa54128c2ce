#pragma once

#include "framework/config/ConfigNode.h"
#include "framework/services/IRemoteConfigHandler.h"

namespace Nembril {

struct PluginsRemoteHandlerConfig : ConfigNode {
    static constexpr std::string_view DefaultConfigKey = "PluginsRemoteHandlerConfig";
    static constexpr std::string_view ConfigKey = DefaultConfigKey;
    static constexpr std::string_view DefaultNodeFileName = "Plugins Remote Handler Config Node";
    static void Describe(TypeBuilder<PluginsRemoteHandlerConfig>& type);
    std::string_view Key() const override { return ConfigKey; }

    /// The remote parameter that carries the patch.
    std::string coreDiffKey = "CORE_CONFIG_DIFF";
};

/// Applies, for good, the configuration patch that the plugins service's remote configuration carries. It never
/// delays the start, and stays idle without a plugins service.
class PluginsRemoteConfigHandler final : public IRemoteConfigHandler {
public:
    static void Describe(TypeBuilder<PluginsRemoteConfigHandler>& type);

    void Initialize(std::function<void()> configDownloadedCallback) override;
    void Deinitialize(std::function<void()> callback) override;

private:
    void OnCoreInitialized();
    void FollowPatches();
    void TryPatch() const;

    std::string coreDiffKey;
    /// The one event that is being waited for.
    Subscription waiting;
};

}  // namespace Nembril
