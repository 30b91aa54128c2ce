#pragma once

#include "framework/Nembril.h"

namespace Nembril {

/// Brings the configuration up to date from somewhere else. One is made for each start, ahead of the services.
class IRemoteConfigHandler {
public:
    using RootType = IRemoteConfigHandler;
    static void Describe(TypeBuilder<IRemoteConfigHandler>& type) { type.Interface(); }

    virtual ~IRemoteConfigHandler() = default;
    /// The callback is empty when the services do not wait.
    virtual void Initialize(std::function<void()> configDownloadedCallback) = 0;
    virtual void Deinitialize(std::function<void()> callback) = 0;
};

}  // namespace Nembril
