/*
 * Holds the status value and the base class through which callers wait for it, with Android as a
 * concrete source. The public call starts the platform's request through a virtual method, and the
 * platform reports back through a protected one, which releases the waiters.
 */
#pragma once

#include "privacy/advertising/IAdvertisementsService.h"

namespace Nembril {

// A default-constructed status is unsupported with both texts empty, so an empty error message
// alone does not prove that an identifier was obtained.
struct AdvertisingIdentifierStatus final : IAdvertisingIdentifierStatus {
    static void Describe(TypeBuilder<AdvertisingIdentifierStatus>& type);

    AdvertisingIdentifierStatus() = default;
    AdvertisingIdentifierStatus(std::string identifier, std::string error, bool supported)
        : advertisingIdentifier(std::move(identifier)), errorMessage(std::move(error)), isSupported(supported) {}

    bool IsSupported() const override { return isSupported; }
    const std::string& AdvertisingIdentifier() const override { return advertisingIdentifier; }
    const std::string& ErrorMessage() const override { return errorMessage; }

    std::string advertisingIdentifier;
    std::string errorMessage;
    bool isSupported = false;
};

/// Base of a platform's way to the identifier. One request is on its way at a time, and answers everyone who has asked
/// meanwhile. The answer is not kept.
class AdvertisingIdentifierStatusProvider : public Trackable {
public:
    static void Describe(TypeBuilder<AdvertisingIdentifierStatusProvider>& type) { type.Abstract(); }

    Task<AdvertisingIdentifierStatus> GetAdvertisingIdentifierStatus();

protected:
    void OnAdvertisingIdentifierStatusReceived(AdvertisingIdentifierStatus status);

private:
    // An implementation has to end in a call to OnAdvertisingIdentifierStatusReceived, on failure
    // as well: until then the waiters do not resume, and later callers only join the same wait.
    virtual void RequestAdvertisingIdentifierStatus() = 0;

    // Has a value only while a request is unanswered, which is what decides whether a caller joins
    // a request or starts one.
    std::optional<TaskSource<AdvertisingIdentifierStatus>> taskCompletionSource;
};

class AndroidAdvertisingIdentifierStatusProvider final : public AdvertisingIdentifierStatusProvider {
public:
    static void Describe(TypeBuilder<AndroidAdvertisingIdentifierStatusProvider>& type) {
        type.Base<AdvertisingIdentifierStatusProvider>();
    }

private:
    void RequestAdvertisingIdentifierStatus() override;
    void OnAnswer(const std::string& adId, const std::string& errorMessage, bool isLimitTrackingEnabled);
};

}  // namespace Nembril
