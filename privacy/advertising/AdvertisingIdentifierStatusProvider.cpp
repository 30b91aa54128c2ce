/*
 * Turns a callback from the native plugin into a task that several callers can wait on. The first
 * caller creates the completion source and sends the request, later ones join it, and the answer
 * completes the source and clears it. The source has no lock, so the plugin's callback goes
 * through OnMainThread before it touches it.
 */
#include "privacy/advertising/AdvertisingIdentifierStatusProvider.h"

#include <utility>

#include "framework/threads/OnMainThread.h"
#include "privacy/advertising/NativeAdvertisements.h"

namespace Nembril {

void AdvertisingIdentifierStatus::Describe(TypeBuilder<AdvertisingIdentifierStatus>& type) {
    type.Field("advertisingIdentifier", &AdvertisingIdentifierStatus::advertisingIdentifier)
        .Field("errorMessage", &AdvertisingIdentifierStatus::errorMessage)
        .Field("isSupported", &AdvertisingIdentifierStatus::isSupported);
}

Task<AdvertisingIdentifierStatus> AdvertisingIdentifierStatusProvider::GetAdvertisingIdentifierStatus() {
    if (taskCompletionSource) return taskCompletionSource->GetTask();
    // The task is taken before the request goes out: an answer arriving during that call would
    // clear the source and leave nothing to take it from.
    const auto answer = taskCompletionSource.emplace().GetTask();
    RequestAdvertisingIdentifierStatus();
    return answer;
}

void AdvertisingIdentifierStatusProvider::OnAdvertisingIdentifierStatusReceived(AdvertisingIdentifierStatus status) {
    // Emptied before the result is set, so a waiter that asks again on resuming starts a new
    // request instead of joining the finished one. An answer with nobody waiting is dropped.
    if (const auto pending = std::exchange(taskCompletionSource, std::nullopt)) pending->SetResult(std::move(status));
}

void AndroidAdvertisingIdentifierStatusProvider::RequestAdvertisingIdentifierStatus() {
    NativeAdvertisements::DetermineAdvertisingInfo(
        OnMainThread(this, &AndroidAdvertisingIdentifierStatusProvider::OnAnswer));
}

void AndroidAdvertisingIdentifierStatusProvider::OnAnswer(const std::string& adId, const std::string& errorMessage,
                                                          bool /*isLimitTrackingEnabled*/) {
    // Marked as supported even when there is an error message. The limit-tracking flag is not
    // passed on here; AndroidAdvertisingIdentifierStatusData turns it into a consent status.
    OnAdvertisingIdentifierStatusReceived({adId, errorMessage, true});
}

}  // namespace Nembril
