/*
 * A fixed table of names and versions serves two readers: Modules() hands out the complete rows,
 * and VersionOf() looks one up and trims it.
 */
#include "sdk/facade/KVCoreModules.h"

#include "engine/core/Text.h"

namespace Karvo::KVCoreModules {
namespace {

// Three names come from the header's constants, so that callers of VersionOf and the table cannot
// drift apart. The last three rows describe the application, not a module.
constexpr Row Rows[] = {
    {"Core", "1.0.0.0/beta"},
    {"Core.Activity", "1.0.0.0/beta"},
    {"Core.Config", "1.0.0.0/beta"},
    {"Core.ConfigPatches", "1.0.0.0/beta"},
    {"Core.Downloads", "1.0.0.0/beta"},
    {"Core.Files", "1.0.0.0/beta"},
    {"Core.HostObject", "1.0.0.0/beta"},
    {"Core.Http", "1.0.0.0/beta"},
    {"Core.Input", "1.0.0.0/beta"},
    {"Core.Json", "1.0.0.0/beta"},
    {"Core.JsonSchema", "1.0.0.0/beta"},
    {"Core.Logger", "1.0.0.0/beta"},
    {"Core.LoggerConfigurator", "1.0.0.0/beta"},
    {"Core.NativeProxies", "1.0.0.0/beta"},
    {"Core.Pools", "1.0.0.0/beta"},
    {"Core.PropertyTrees", "1.0.0.0/beta"},
    {"Core.Reflection", "1.0.0.0/beta"},
    {"Core.Services", "1.0.0.0/beta"},
    {"Core.Threads", "1.0.0.0/beta"},
    {Advertisements, "1.1.0.0/beta"},
    {"ApplicationMetadata", "1.0.0.0/beta"},
    {"Assets", "1.0.0.0/beta"},
    {"Consent", "1.0.0.0/beta"},
    {"Consent.PrivacyPolicyView", "1.0.0.0/beta"},
    {CrossPromo, "1.2.0.0/beta"},
    {CrossPromoConnector, "1.0.1.0/beta"},
    {"Firebase.Analytics", "1.0.0.0/beta"},
    {"Firebase.Crashlytics", "1.0.0.0/beta"},
    {"Firebase.RemoteConfig", "1.0.0.0/beta"},
    {"SystemLocale", "1.0.0.0/beta"},
    {"Bundle Version", "1.0.3"},
    {"Product Name", "Tarnwick"},
    {"Application Identifier", "com.harnod.tarnwick"},
};

}  // namespace

// The view points at static data and stays valid for the whole run.
std::span<const Row> Modules() {
    return Rows;
}

std::string VersionOf(std::string_view name) {
    const auto row = std::ranges::find(Rows, name, &Row::name);
    return row == std::end(Rows) ? std::string() : std::string(Engine::Split(row->version, '/').front());
}

}  // namespace Karvo::KVCoreModules
