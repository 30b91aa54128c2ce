/*
 * Checks culture and region names against ICU's ISO lists and applies ICU's case rules. A
 * `CultureInfo` holds just its normalized name, from which an ICU locale is built for each case
 * change. `Find` is the gate for names from outside, and `Current` sends the process's locale
 * through it as well.
 */
#include "platform/text/Culture.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include "engine/core/Text.h"

namespace Platform {
namespace {

/// The list's own spelling of the code.
std::optional<std::string> FindCode(const char* const* codes, std::string_view code) {
    // ICU ends its code lists with a null pointer.
    for (; *codes; ++codes) {
        if (Engine::EqualsIgnoringCase(*codes, code)) return *codes;
    }
    return std::nullopt;
}

// Converts to UTF-16, lets `change` edit that in place and converts back. The culture matters: "i"
// raised under "tr" becomes a dotted capital, elsewhere a plain "I". The invariant culture's empty
// name selects ICU's root locale.
template <class Change>
std::string ChangeCase(std::string_view text, const std::string& cultureName, Change change) {
    auto unicode = icu::UnicodeString::fromUTF8({text.data(), static_cast<std::int32_t>(text.size())});
    change(unicode, icu::Locale(cultureName.c_str()));
    std::string result;
    return unicode.toUTF8String(result);
}

}  // namespace

std::optional<CultureInfo> CultureInfo::Find(std::string_view name) {
    if (name.empty()) return CultureInfo();
    const auto parts = Engine::Split(name, '-');
    const auto language = FindCode(icu::Locale::getISOLanguages(), parts[0]);
    // At most a language and a region are accepted, so "zh-Hant-TW" gives none. "DE-at" passes and
    // is stored as "de-AT".
    if (!language || parts.size() > 2) return std::nullopt;

    CultureInfo culture;
    culture._name = *language;
    if (parts.size() == 2) {
        const auto region = RegionInfo::Find(parts[1]);
        if (!region) return std::nullopt;
        culture._name += '-' + region->TwoLetterISORegionName();
    }
    return culture;
}

CultureInfo CultureInfo::Current() {
    const icu::Locale& locale = icu::Locale::getDefault();
    // Falls back in steps: a Spanish locale with the area code 419, which is no ISO country,
    // becomes "es", and an unknown language the invariant culture.
    return Find(fmt::format("{}-{}", locale.getLanguage(), locale.getCountry()))
        .value_or(Find(locale.getLanguage()).value_or(CultureInfo()));
}

std::string CultureInfo::TwoLetterISOLanguageName() const {
    // Without a hyphen, `find` gives `npos` and `substr` keeps the whole name.
    return _name.empty() ? "iv" : _name.substr(0, _name.find('-'));
}

std::string CultureInfo::ToUpper(std::string_view text) const {
    return ChangeCase(text, _name, [](auto& unicode, const auto& locale) { unicode.toUpper(locale); });
}

std::string CultureInfo::ToLower(std::string_view text) const {
    return ChangeCase(text, _name, [](auto& unicode, const auto& locale) { unicode.toLower(locale); });
}

std::string CultureInfo::ToTitleCase(std::string_view text) const {
    // With a null iterator ICU finds the word boundaries itself, by the locale's rules.
    return ChangeCase(text, _name, [](auto& unicode, const auto& locale) { unicode.toTitle(nullptr, locale); });
}

std::optional<RegionInfo> RegionInfo::Find(std::string_view code) {
    const auto found = FindCode(icu::Locale::getISOCountries(), code);
    return found ? std::optional(RegionInfo(*found)) : std::nullopt;
}

RegionInfo RegionInfo::Current() {
    return Find(icu::Locale::getDefault().getCountry()).value_or(RegionInfo("US"));
}

std::string RegionInfo::ThreeLetterISORegionName() const {
    // The three-letter code depends on the region alone, so the language stays empty: "US" gives
    // "USA".
    return icu::Locale("", _code.c_str()).getISO3Country();
}

}  // namespace Platform
