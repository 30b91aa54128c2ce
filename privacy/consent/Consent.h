/*
 * Defines the vocabulary of consent: types as bit flags, a status for each, and the result that a
 * view hands back. Masks travel through requests and configuration, while states are meant to
 * carry one type each, and the helpers here convert and compare masks.
 */
#pragma once

#include "framework/Nembril.h"

namespace Nembril {

/// One flag names one consent, and a mask several.
enum class ConsentType : std::int32_t {
    None = 0,
    PrivacyPolicy = 1,
    Analytics = 2,
    Profiling = 4,
    AdvertisingIdentifier = 8,
    Over16YearsOld = 16,
    // The sum of the single flags, 1 + 2 + 4 + 8 + 16. A new flag has to be added here and to
    // SingleConsentTypes, or loops over the types pass it by.
    All = 31,
};
void Describe(TypeBuilder<ConsentType>& type);

inline constexpr std::array SingleConsentTypes{ConsentType::PrivacyPolicy, ConsentType::Analytics,
                                               ConsentType::Profiling, ConsentType::AdvertisingIdentifier,
                                               ConsentType::Over16YearsOld};

constexpr ConsentType operator|(ConsentType a, ConsentType b) {
    return static_cast<ConsentType>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr ConsentType& operator|=(ConsentType& a, ConsentType b) {
    return a = a | b;
}
// Clears the bits of the second mask from the first: 10 without 2 leaves 8. Bits that were not set
// make no difference.
constexpr ConsentType Without(ConsentType mask, ConsentType removed) {
    return static_cast<ConsentType>(static_cast<std::int32_t>(mask) & ~static_cast<std::int32_t>(removed));
}
// True when at least one bit is shared: for 6 and 2, removing 2 leaves 4, which differs from 6.
// With None on either side it is false.
constexpr bool Intersects(ConsentType a, ConsentType b) {
    return Without(a, b) != a;
}

enum class ConsentStatus : std::int32_t { Unknown = 0, Granted = 1, Denied = 2 };
void Describe(TypeBuilder<ConsentStatus>& type);

struct ConsentState {
    ConsentType Type = ConsentType::None;
    ConsentStatus Status = ConsentStatus::Unknown;
    bool operator==(const ConsentState&) const = default;
};
using ConsentStates = std::vector<ConsentState>;

/// What a view or an ask ends in: either the states or an error.
class ConsentViewResult {
public:
    explicit ConsentViewResult(ConsentStates consentsStates) : consentsStates(std::move(consentsStates)) {}
    // The text must not be empty, since an empty error is read as success.
    explicit ConsentViewResult(std::string error) : error(std::move(error)) {}

    /// Empty on success.
    const std::string& Error() const { return error; }
    const ConsentStates& ConsentsStates() const { return consentsStates; }

private:
    std::string error;
    ConsentStates consentsStates;
};

}  // namespace Nembril
