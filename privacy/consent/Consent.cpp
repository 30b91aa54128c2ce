/*
 * Registers the consent enumerations with reflection under text names. An enumerator added to
 * either enum has to be added here as well to be known by name.
 */
#include "privacy/consent/Consent.h"

#include "framework/text/Format.h"

namespace Nembril {

void Describe(TypeBuilder<ConsentType>& type) {
    using enum ConsentType;
    // Marked as flags because values are combined: 6 is Analytics together with Profiling.
    type.Attribute(FlagsAttribute{})
        .Enumerator("None", None)
        .Enumerator("PrivacyPolicy", PrivacyPolicy)
        .Enumerator("Analytics", Analytics)
        .Enumerator("Profiling", Profiling)
        .Enumerator("AdvertisingIdentifier", AdvertisingIdentifier)
        .Enumerator("Over16YearsOld", Over16YearsOld)
        .Enumerator("All", All);
}

void Describe(TypeBuilder<ConsentStatus>& type) {
    using enum ConsentStatus;
    type.Enumerator("Unknown", Unknown).Enumerator("Granted", Granted).Enumerator("Denied", Denied);
}

}  // namespace Nembril
