#pragma once

#include "framework/services/ICoreService.h"

namespace Nembril {

/// Base of a service that has started when its `OnInitialize` returns. Starting or stopping twice only logs a warning.
/// Registering the class (`Types::Register<Clock>()`) is all it takes for `Core` to start it; docs/framework.md
/// shows a whole service.
class CoreService : public virtual ICoreService {
public:
    bool IsInitialized() const final { return isInitialized; }
    void Initialize() final;
    void Deinitialize() final;

private:
    /// An exception leaves the service unstarted and ends the whole start-up.
    virtual void OnInitialize() = 0;
    virtual void OnDeinitialize() = 0;

    bool isInitialized = false;
};

/// Base of a service that reports the end of its start and of its stop, once each, through a callback. The service
/// may be gone when the stop's callback returns.
class AsyncCoreService : public virtual ICoreService, public IAsyncCoreService {
public:
    bool IsInitialized() const final { return isInitialized; }
    void Initialize() final;
    void Deinitialize() final;

private:
    virtual void OnInitialize(std::function<void(bool succeeded)> callback) = 0;
    virtual void OnDeinitialize(std::function<void()> callback) = 0;

    bool isInitialized = false;
};

// The former names.
using CoreModule = CoreService;
using AsyncCoreModule = AsyncCoreService;

}  // namespace Nembril
