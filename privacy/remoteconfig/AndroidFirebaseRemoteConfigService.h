#pragma once

#include "framework/services/CoreService.h"
#include "platform/java/JavaObject.h"
#include "privacy/remoteconfig/IFirebaseRemoteConfigService.h"

namespace Nembril {

/// Holds the plugin from its start to its stop. Answers that arrive after the stop are dropped; the values stay.
class AndroidFirebaseRemoteConfigService final : public CoreService, public IFirebaseRemoteConfigService {
public:
    /// In seconds.
    static constexpr int MinimumFetchInterval = 3600;

    static void Describe(TypeBuilder<AndroidFirebaseRemoteConfigService>& type);

    bool IsRemoteConfigInitialized() const override { return isRemoteConfigInitialized; }
    const Values& RemoteConfig() const override { return remoteConfig; }
    void FetchRemoteConfig() override;

private:
    void OnInitialize() override;
    void OnDeinitialize() override;
    void OnInitializeSucceeded();
    void OnFetchSucceeded();
    void OnFetchFailed();
    Values GetRemoteConfigData() const;

    ::Platform::JavaObject remoteConfigJava;
    Values remoteConfig;
    bool isRemoteConfigInitialized = false;
};

}  // namespace Nembril
