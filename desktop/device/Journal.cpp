#include "desktop/device/Journal.h"

#include "engine/core/EngineLog.h"
#include "engine/core/Text.h"

namespace Desktop {

Journal::Journal(const std::filesystem::path& file) {
    std::error_code reportedBelow;
    std::filesystem::create_directories(file.parent_path(), reportedBelow);
    _file.open(file, std::ios::trunc);
    if (!_file) Engine::EngineLog::Warning("The phone's journal {} cannot be written.", file.string());
}

Json Journal::ToJson(float value) {
    // By way of its shortest text, or 0.1 would be recorded as 0.10000000149.
    return Engine::ParseNumber<double>(fmt::format("{}", value)).value_or(value);
}

Json Journal::ToJson(const Platform::Parameters& parameters) {
    Json object = Json::object();
    for (const auto& [name, value] : parameters) {
        object[name] = std::visit([](const auto& typed) { return ToJson(typed); }, value);
    }
    return object;
}

void Journal::Write(std::string_view to, std::string_view call, Json arguments) {
    const Json line{{"to", to}, {"call", call}, {"args", std::move(arguments)}};
    const std::scoped_lock lock(_mutex);
    // Flushed at once, so that a crash loses no line.
    _file << line.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n' << std::flush;
}

}  // namespace Desktop
