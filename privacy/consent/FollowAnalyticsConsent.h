#pragma once

#include "framework/Core.h"
#include "privacy/consent/IConsentService.h"

namespace Nembril {

/// Tells `apply` whether analytics are allowed: at once and only once when the user has answered already, and
/// otherwise at every change from now on.
inline void FollowAnalyticsConsent(Owner owner, const std::function<void(bool granted)>& apply) {
    auto* consent = Core::GetService<IConsentService>();
    if (!consent) return;
    const auto mirror = [apply](ConsentType type, ConsentStatus status) {
        if (type == ConsentType::Analytics && status != ConsentStatus::Unknown) apply(status == ConsentStatus::Granted);
    };
    const ConsentStatus status = consent->GetConsentStatus(ConsentType::Analytics);
    if (status == ConsentStatus::Unknown) consent->ConsentStatusChanged.Subscribe(owner, mirror);
    mirror(ConsentType::Analytics, status);
}

}  // namespace Nembril
