#pragma once

#include <filesystem>
#include <fstream>
#include <mutex>

#include <nlohmann/json.hpp>

#include "platform/Parameters.h"

namespace Desktop {

using Json = nlohmann::ordered_json;

/// The record of the calls that reached the phone in this run, one JSON line each. A line is on disk when `Record`
/// returns, so that a crash loses none. Any thread may record.
class Journal {
public:
    /// Starts the file afresh. When it cannot be written there is one warning and no record.
    explicit Journal(const std::filesystem::path& file);

    template <class... Args>
    void Record(std::string_view to, std::string_view call, const Args&... args) {
        Json arguments = Json::array();
        (arguments.push_back(ToJson(args)), ...);
        Write(to, call, std::move(arguments));
    }

private:
    template <class T>
    static Json ToJson(const T& value) {
        return value;
    }
    static Json ToJson(float value);
    static Json ToJson(std::monostate) { return nullptr; }
    static Json ToJson(const Platform::Parameters& parameters);

    void Write(std::string_view to, std::string_view call, Json arguments);

    std::mutex _mutex;
    std::ofstream _file;
};

}  // namespace Desktop
