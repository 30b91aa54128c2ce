#pragma once

#include "engine/core/Preferences.h"
#include "framework/text/Format.h"
#include "privacy/consent/Consent.h"

namespace Nembril::ConsentStatusDataUtility {

inline std::string GetConsentStatusPrefKey(ConsentType consentType) {
    return "consent_status_" + ToText(consentType);
}

/// Whatever is stored that is no answer reads as `Unknown`, so that a damaged or foreign value is asked for again
/// rather than taken for a grant or a refusal.
inline ConsentStatus ReadPreference(ConsentType consentType) {
    const auto stored = static_cast<ConsentStatus>(Preferences::GetInt(GetConsentStatusPrefKey(consentType)));
    return stored == ConsentStatus::Granted || stored == ConsentStatus::Denied ? stored : ConsentStatus::Unknown;
}

inline void WritePreference(ConsentType consentType, ConsentStatus status) {
    Preferences::SetInt(GetConsentStatusPrefKey(consentType), static_cast<int>(status));
}

}  // namespace Nembril::ConsentStatusDataUtility
