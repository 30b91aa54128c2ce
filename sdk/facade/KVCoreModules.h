#pragma once

#include <span>
#include <string>

/// What this build is made of, for crash reports and attribution.
namespace Karvo::KVCoreModules {

struct Row {
    const char* name;
    const char* version;
};

inline constexpr const char* Advertisements = "Advertisements";
inline constexpr const char* CrossPromo = "CrossPromo";
inline constexpr const char* CrossPromoConnector = "CrossPromo.Welm";

std::span<const Row> Modules();
/// The row's text up to its first slash; empty when there is no such row.
std::string VersionOf(std::string_view name);

}  // namespace Karvo::KVCoreModules
