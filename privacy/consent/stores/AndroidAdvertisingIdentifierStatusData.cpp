/*
 * Derives the consent for the advertising identifier from the device's limit-tracking setting
 * instead of from a question to the user. The last known status is kept in the preferences, and
 * each answer from the plugin refreshes it, raises an event if it changed and ends the current
 * wait.
 */
#include "privacy/consent/stores/AndroidAdvertisingIdentifierStatusData.h"

#include "engine/core/EngineLog.h"
#include "framework/log/Log.h"
#include "framework/threads/OnMainThread.h"
#include "privacy/advertising/NativeAdvertisements.h"
#include "privacy/consent/stores/ConsentStatusDataUtility.h"

namespace Nembril {

using namespace ConsentStatusDataUtility;

Task<> AndroidAdvertisingIdentifierStatusData::WaitForInitialization() {
    // Callers join a wait that is under way. Once an answer has cleared it, the next call queries
    // the plugin again, which picks up a setting changed in the meantime.
    if (initTaskCompletionSource) return initTaskCompletionSource->GetTask();
    const Task<> wait = initTaskCompletionSource.emplace().GetTask();
    Request();
    return wait;
}

ConsentStatus AndroidAdvertisingIdentifierStatusData::GetConsentStatus() {
    // With no stored status the caller gets Unknown at once, and the answer to the new request
    // arrives later through ConsentStatusChanged.
    if (Preferences::HasKey(GetConsentStatusPrefKey(ConsentType::AdvertisingIdentifier))) {
        return ReadPreference(ConsentType::AdvertisingIdentifier);
    }
    Request();
    return ConsentStatus::Unknown;
}

void AndroidAdvertisingIdentifierStatusData::SetConsentStatus(ConsentStatus /*consentStatus*/) {
    Log::Warning("You can't set advertising identifier consent status on Android. This action will have no effect!");
}

void AndroidAdvertisingIdentifierStatusData::Request() {
    NativeAdvertisements::DetermineAdvertisingInfo(
        OnMainThread(this, &AndroidAdvertisingIdentifierStatusData::OnAnswer));
}

void AndroidAdvertisingIdentifierStatusData::OnAnswer(const std::string& /*adId*/, const std::string& /*errorMessage*/,
                                                      bool isLimitTrackingEnabled) {
    // Only the flag counts: limited tracking gives Denied, otherwise Granted. The identifier and
    // the error text are not used.
    const ConsentStatus status = isLimitTrackingEnabled ? ConsentStatus::Denied : ConsentStatus::Granted;
    if (status != ReadPreference(ConsentType::AdvertisingIdentifier)) {
        // Written before the event is raised, so a listener that reads the status back gets the
        // new one.
        WritePreference(ConsentType::AdvertisingIdentifier, status);
        // A listener that throws must not keep the waits below from ending, or every ask would hang.
        EngineLog::Guard("ConsentStatusChanged", [&] { ConsentStatusChanged.Raise(status); });
    }
    // Cleared first: whoever goes on from here may begin the next wait.
    if (const auto wait = std::exchange(initTaskCompletionSource, std::nullopt)) wait->SetResult();
}

}  // namespace Nembril
