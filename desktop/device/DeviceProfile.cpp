/*
 * Reads YAML profiles into a DeviceProfile. Load starts from the shipped profile and lays the
 * given file over it; both go through Override, which parses the text and passes each top-level
 * key to Apply. The Read functions and the methods of Setting convert the values and complain with
 * the path of keys. A key that is absent keeps the value it had.
 */
#include "desktop/device/DeviceProfile.h"

#include <nlohmann/json.hpp>

#include "engine/content/ContentNode.h"
#include "engine/core/Files.h"
#include "engine/core/Text.h"
#include "engine/runtime/Runtime.h"

namespace Desktop {
namespace {

using namespace Engine;

/// A value of the profile, with the path of keys that leads to it.
struct Setting {
    [[noreturn]] void Fail(std::string_view complaint) const { node.Fail(fmt::format("{}: {}", key, complaint)); }

    // A key written without a value reads as an empty text, which lets a profile clear an
    // inherited one.
    std::string Text() const {
        if (!node.IsScalar() && !node.IsNull()) Fail("expected a text");
        return node.IsNull() ? std::string() : node.text;
    }
    bool Flag() const {
        const auto flag = ParseBool(node.text);
        if (!flag) Fail("expected true or false");
        return *flag;
    }
    // The finite check keeps out infinity and NaN, which the comparison with 0 alone would let
    // through.
    double Amount() const {
        const auto amount = ParseNumber<double>(node.text);
        if (!amount || !std::isfinite(*amount) || *amount < 0) Fail("expected a number that is not negative");
        return *amount;
    }
    std::vector<Setting> Entries() const {
        if (!node.IsMap() && !node.IsNull()) Fail("expected a map");
        std::vector<Setting> entries;
        entries.reserve(node.children.size());
        // The path grows by one key: fill inside ads becomes ads.fill in a complaint.
        for (const ContentNode& entry : node.children) entries.push_back({entry, key + '.' + entry.key});
        return entries;
    }

    // Refers into the parsed tree, so a Setting must not outlive the node it was made from.
    const ContentNode& node;
    std::string key;
};

std::vector<std::string> ReadList(const Setting& setting) {
    if (!setting.node.IsList() && !setting.node.IsNull()) setting.Fail("expected a list");
    std::vector<std::string> texts;
    texts.reserve(setting.node.children.size());
    // An item is reported under the key of its list.
    for (const ContentNode& item : setting.node.children) texts.push_back(Setting{item, setting.key}.Text());
    return texts;
}

DeviceProfile::Texts ReadTexts(const Setting& setting) {
    DeviceProfile::Texts texts;
    for (const Setting& entry : setting.Entries()) texts.emplace_back(entry.node.key, entry.Text());
    return texts;
}

// Returns an empty string for embedded, which the phone takes as its own server. The text is split
// at the last colon: host:8080 passes, while :8080 lacks a host, host:0 lacks a usable port and
// host/path:80 contains a slash, so these three fail.
std::string ReadServer(const Setting& setting) {
    std::string address = setting.Text();
    if (address == "embedded") return {};
    const auto colon = address.rfind(':');
    const bool hasHost = colon != std::string::npos && colon > 0 && address.find_first_of("/ ") == std::string::npos;
    if (!hasHost || ParseNumber<std::uint16_t>(address.substr(colon + 1)).value_or(0) == 0) {
        setting.Fail("expected embedded, or an address such as 127.0.0.1:8080");
    }
    return address;
}

AdOutcome ReadOutcome(const Setting& setting) {
    const std::string name = setting.Text();
    if (name == "reward") return AdOutcome::Reward;
    if (name == "cancel") return AdOutcome::Cancel;
    if (name == "fail") return AdOutcome::Fail;
    setting.Fail("expected reward, cancel or fail");
}

// A text passes through unparsed, while a map becomes an object whose values are all strings: a
// key a with the value 1 gives {"a":"1"}. Invalid UTF-8 is replaced, since dump would otherwise
// throw.
std::string ReadConversionData(const Setting& setting) {
    if (setting.node.IsScalar()) return setting.Text();
    auto data = nlohmann::ordered_json::object();
    for (const auto& [key, value] : ReadTexts(setting)) data[key] = value;
    return data.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void ApplyToAds(const Setting& setting, DeviceProfile::Ads& ads) {
    // The bare key is compared here, since setting.key holds the whole path, such as ads.fill.
    const std::string& key = setting.node.key;
    if (key == "fill")
        ads.fill = setting.Flag();
    else if (key == "outcome")
        ads.outcome = ReadOutcome(setting);
    else if (key == "revenue")
        ads.revenue = setting.Amount();
    else if (key == "seconds")
        ads.seconds = setting.Amount();
    else
        setting.Fail("unknown key");
}

// Lists and maps of texts replace the old value as a whole, so a profile that names one installed
// app drops the shipped ones. Only ads is merged key by key.
void Apply(const Setting& setting, DeviceProfile& profile) {
    const std::string& key = setting.key;
    if (key == "locale")
        profile.locale = setting.Text();
    else if (key == "advertisingId")
        profile.advertisingId = setting.Text();
    else if (key == "limitAdTracking")
        profile.limitAdTracking = setting.Flag();
    else if (key == "installedApps")
        profile.installedApps = ReadList(setting);
    else if (key == "online")
        profile.online = setting.Flag();
    else if (key == "promoServer")
        profile.promoServer = ReadServer(setting);
    else if (key == "remoteConfig")
        profile.remoteConfig = ReadTexts(setting);
    else if (key == "conversionData")
        profile.conversionData = ReadConversionData(setting);
    else if (key == "ads")
        for (const Setting& entry : setting.Entries()) ApplyToAds(entry, profile.ads);
    else
        setting.Fail("unknown key");
}

void OverrideFromFile(DeviceProfile& profile, const std::filesystem::path& file) {
    const auto text = ReadFile(file);
    if (!text) throw StartupError(fmt::format("{}: the device profile cannot be read", file.string()));
    profile.Override(*text, file.string());
}

}  // namespace

DeviceProfile DeviceProfile::Default() {
    DeviceProfile profile;
    OverrideFromFile(profile, AppInfo::ShippedContentFolder() / "resources/Device/default.yaml");
    return profile;
}

DeviceProfile DeviceProfile::Load(const std::filesystem::path& file) {
    DeviceProfile profile = Default();
    if (!file.empty()) OverrideFromFile(profile, file);
    return profile;
}

void DeviceProfile::Override(std::string_view yaml, const std::string& fileName) {
    try {
        const ContentNode root = ContentNode::Parse(yaml, fileName);
        // Keys are applied in order straight to this profile, so those before a faulty one have
        // already taken effect when the error is thrown.
        for (const ContentNode& entry : root.AsMap()) Apply({entry, entry.key}, *this);
    } catch (const ContentError& error) {
        throw StartupError(error.what());
    }
}

}  // namespace Desktop
