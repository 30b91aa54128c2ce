/*
 * Keeps a flat JSON object of simple values in one static store and saves it to a file with a
 * backup beside it. Load sets the path that Flush writes to, so it has to come first. Setters
 * change memory and raise a flag, without which Flush does nothing. Getters look the value up
 * through Find and check its type and range before converting.
 */
#include "engine/core/Preferences.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/EngineLog.h"
#include "engine/core/Files.h"

namespace Engine::Preferences {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

struct Store {
    fs::path file;
    Json values = Json::object();
    bool changed = false;
    // Limits a failure that repeats on every Flush to one log entry until a save succeeds.
    bool failureReported = false;
};

Store& GetStore() {
    static Store store;
    return store;
}

fs::path BackupOf(const fs::path& file) {
    return file.string() + ".bak";
}

std::optional<Json> ReadValues(const fs::path& file) {
    // Parsing without exceptions turns bad text into a discarded value, which is not an object. A
    // file that cannot be read, an empty one and a malformed one thus all give nullopt.
    const Json parsed = Json::parse(ReadFile(file).value_or(""), nullptr, false);
    if (!parsed.is_object()) return std::nullopt;
    Json values = Json::object();
    for (const auto& [key, value] : parsed.items()) {
        // Nested arrays and objects are dropped; the getters have no use for them.
        if (value.is_primitive()) values[key] = value;
    }
    return values;
}

fs::path SetAside(const fs::path& file) {
    std::error_code error;
    fs::path aside = file.string() + ".damaged";
    // Tries ".damaged", then ".damaged-2", ".damaged-3" and so on, so that earlier damaged files
    // are kept.
    for (int number = 2; fs::exists(aside, error); ++number)
        aside = fmt::format("{}.damaged-{}", file.string(), number);
    // A link keeps the name taken until the good values replace it, so a crash in between does not look like a reset.
    fs::create_hard_link(file, aside, error);
    // Where a hard link cannot be made, the file is moved instead.
    if (error) fs::rename(file, aside, error);
    return aside;
}

const Json& Find(std::string_view key) {
    // A null value fails each getter's type test, so a missing key leads to the fallback.
    static const Json missing;
    const Json& values = GetStore().values;
    const auto found = values.find(key);
    return found == values.end() ? missing : *found;
}

void Set(std::string_view key, Json value) {
    const Json& old = Find(key);
    // The JSON library holds 1 and 1.0 equal. Without the second test, SetInt with 1 over a stored
    // 1.0 would change nothing, and GetInt would go on returning its fallback.
    if (old == value && old.is_number_float() == value.is_number_float()) return;
    GetStore().values[std::string(key)] = std::move(value);
    GetStore().changed = true;
}

}  // namespace

bool HasKey(std::string_view key) {
    return GetStore().values.contains(key);
}

int GetInt(std::string_view key, int fallback) {
    const Json& value = Find(key);
    // Unsigned values need a test of their own: read as signed, 18446744073709551615 would become
    // -1 and seem to fit.
    const bool fits = value.is_number_unsigned()
                          ? std::in_range<int>(value.get<std::uint64_t>())
                          : value.is_number_integer() && std::in_range<int>(value.get<std::int64_t>());
    return fits ? value.get<int>() : fallback;
}

float GetFloat(std::string_view key, float fallback) {
    const Json& value = Find(key);
    // Whole numbers are accepted too. 1e300 is beyond a float and gives the fallback.
    const bool fits = value.is_number() && std::abs(value.get<double>()) <= std::numeric_limits<float>::max();
    return fits ? value.get<float>() : fallback;
}

std::string GetString(std::string_view key, std::string_view fallback) {
    const Json& value = Find(key);
    return value.is_string() ? value.get<std::string>() : std::string(fallback);
}

void SetInt(std::string_view key, int value) {
    Set(key, value);
}

void SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void SetString(std::string_view key, std::string_view value) {
    Set(key, value);
}

void DeleteKey(std::string_view key) {
    if (GetStore().values.erase(key) > 0) GetStore().changed = true;
}

bool Flush() {
    Store& store = GetStore();
    if (!store.changed) return true;
    // Invalid UTF-8 in a string is replaced; the default handler would throw.
    const std::string text = store.values.dump(2, ' ', false, Json::error_handler_t::replace) + '\n';
    if (const std::error_code error = WriteFileAtomically(store.file, text)) {
        if (!std::exchange(store.failureReported, true)) {
            EngineLog::Error("Cannot save {}: {}", store.file.string(), error.message());
        }
        // The changed flag stays up, so the next Flush tries again.
        return false;
    }
    store.changed = store.failureReported = false;
    // The values are safe; if the copy fails, the previous one stays the last good one.
    std::ignore = WriteFileAtomically(BackupOf(store.file), text);
    return true;
}

void Load(const fs::path& file) {
    // Resets the flags along with the values, so unsaved changes are dropped. If the file does not
    // exist, the store stays empty but keeps the path for later saves.
    Store& store = GetStore() = {.file = file};
    std::error_code error;
    if (!fs::exists(file, error)) return;
    if (auto values = ReadValues(file)) {
        store.values = std::move(*values);
        return;
    }
    // Has to come before the Flush below, which writes over the damaged file.
    const fs::path aside = SetAside(file);
    const auto backup = ReadValues(BackupOf(file));
    EngineLog::Warning("{} is damaged and was set aside as {}; {}", file.string(), aside.filename().string(),
                       backup ? "using the last good copy" : "there is no good copy, so starting afresh");
    store.values = backup.value_or(Json::object());
    // Without the flag, Flush would return at once and leave the damaged file in place.
    store.changed = true;
    Flush();
}

}  // namespace Engine::Preferences
