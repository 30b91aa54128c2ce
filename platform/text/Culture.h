#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Platform {

/// A language, perhaps with a region, and its rules for letter case. Texts are UTF-8.
class CultureInfo {
public:
    /// The invariant culture: its name is empty and its language is "iv".
    CultureInfo() = default;
    /// The culture named like "de" or "de-AT"; none when the language or the region does not exist.
    static std::optional<CultureInfo> Find(std::string_view name);
    /// The culture of this process's environment.
    static CultureInfo Current();

    const std::string& Name() const { return _name; }
    std::string TwoLetterISOLanguageName() const;

    std::string ToUpper(std::string_view text) const;
    std::string ToLower(std::string_view text) const;
    /// Raises each word's first letter and lowers the others.
    std::string ToTitleCase(std::string_view text) const;

    bool operator==(const CultureInfo&) const = default;

private:
    std::string _name;
};

/// A country or territory.
class RegionInfo {
public:
    /// The region with that two-letter code, in any letter case.
    static std::optional<RegionInfo> Find(std::string_view code);
    /// The region of this process's environment, or the United States when that names none.
    static RegionInfo Current();

    const std::string& TwoLetterISORegionName() const { return _code; }
    std::string ThreeLetterISORegionName() const;

    bool operator==(const RegionInfo&) const = default;

private:
    explicit RegionInfo(std::string code) : _code(std::move(code)) {}

    std::string _code;
};

}  // namespace Platform
