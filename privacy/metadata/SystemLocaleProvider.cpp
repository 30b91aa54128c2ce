/*
 * Asks Java's default locale for country and language and turns the answers into the shared
 * RegionInfo and CultureInfo.
 */
#include "privacy/metadata/SystemLocaleProvider.h"

#include "platform/java/JavaClass.h"

namespace Nembril::SystemLocaleProvider {
namespace {

/// The locale's answer, or none when the query fails, which each step below survives with its own fallback.
std::optional<std::string> Ask(const ::Platform::JavaObject& locale, std::string_view query) {
    try {
        return locale.Call<std::string>(query);
    } catch (const ::Platform::JavaError&) {
        return std::nullopt;
    }
}

}  // namespace

void Initialize() {
    using Culture = ::Platform::CultureInfo;
    using Region = ::Platform::RegionInfo;

    const auto locale = ::Platform::JavaClass("java.util.Locale").CallStatic<::Platform::JavaObject>("getDefault");
    // Without a locale object, both values come from the process's own settings.
    if (!locale) {
        CultureInfo = Culture::Current();
        RegionInfo = Region::Current();
        return;
    }
    const auto country = Ask(locale, "getCountry");
    RegionInfo = country ? Region::Find(*country).value_or(Region::Current()) : Region::Current();
    const auto language = Ask(locale, "getLanguage");
    if (!language) return;
    // "pt" and "BR" look up "pt-BR". If that is unknown, "pt" alone is tried, and after that
    // CultureInfo keeps its value. A failed country query gives "pt-", with the same fallbacks.
    const auto culture = Culture::Find(*language + '-' + country.value_or(""));
    CultureInfo = culture ? *culture : Culture::Find(*language).value_or(CultureInfo);
}

}  // namespace Nembril::SystemLocaleProvider
