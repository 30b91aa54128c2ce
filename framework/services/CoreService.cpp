/*
 * Guards the start and stop of both kinds of service, so that each hook runs only in the fitting
 * state. The plain kind changes its flag when the hook returns, the asynchronous kind when the
 * hook's callback arrives, followed by an event.
 */
#include "framework/services/CoreService.h"

#include "framework/log/Log.h"

namespace Nembril {
namespace {

bool MayStart(const ICoreService& service) {
    if (!service.IsInitialized()) return true;
    Log::WarningFormat("Cannot initialize service of type '{0}'. It's already initialized.", service);
    return false;
}

bool MayStop(const ICoreService& service) {
    if (service.IsInitialized()) return true;
    Log::WarningFormat("Cannot deinitialize service of type '{0}'. It is not initialized.", service);
    return false;
}

}  // namespace

void CoreService::Initialize() {
    if (!MayStart(*this)) return;
    OnInitialize();
    // Set last, so a hook that throws leaves the service startable.
    isInitialized = true;
}

void CoreService::Deinitialize() {
    if (!MayStop(*this)) return;
    OnDeinitialize();
    isInitialized = false;
}

void AsyncCoreService::Initialize() {
    if (!MayStart(*this)) return;
    WillInitialize.Raise();
    OnInitialize([self = Ref<AsyncCoreService>(this)](bool succeeded) {
        if (!self) return;
        // The flag changes before the event, so listeners already see the outcome.
        self->isInitialized = succeeded;
        (succeeded ? self->InitializationSucceeded : self->InitializationFailed).Raise();
    });
}

void AsyncCoreService::Deinitialize() {
    if (!MayStop(*this)) {
        // Raised even though nothing stops, so that whoever waits for the event can go on.
        Deinitialized.Raise();
        return;
    }
    WillDeinitialize.Raise();
    OnDeinitialize([self = Ref<AsyncCoreService>(this)] {
        if (!self) return;
        self->isInitialized = false;
        // Must stay last: a listener may destroy the service.
        self->Deinitialized.Raise();
    });
}

}  // namespace Nembril
