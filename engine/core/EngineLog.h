#pragma once

#include <filesystem>
#include <string_view>

#include <fmt/format.h>

#include "engine/core/Event.h"

namespace Engine {

enum class LogLevel { Info, Warning, Error };

/// The program's log. Every line goes to the log file; warnings and errors also go to standard error.
/// Any thread may write.
namespace EngineLog {

void Write(LogLevel level, std::string_view text);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Starts the file afresh; an empty path closes it.
void SetFile(const std::filesystem::path& path);
int ErrorCount();
/// The listener runs on the writing thread, one line at a time.
[[nodiscard]] Subscription Listen(std::function<void(LogLevel, std::string_view)> listener);

/// Logs the exception that is being handled as an error of `culprit`. Call it from a catch block.
void CurrentException(std::string_view culprit);

/// Runs the callback; an exception that leaves it is logged as an error of `culprit` and goes no further.
template <class Callback>
void Guard(std::string_view culprit, Callback&& callback) {
    try {
        callback();
    } catch (...) {
        CurrentException(culprit);
    }
}

}  // namespace EngineLog
}  // namespace Engine
