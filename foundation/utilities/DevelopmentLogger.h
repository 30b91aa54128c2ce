/*
 * Passes messages to the engine's log unchanged, with one function for each of three levels and no
 * filtering of its own.
 */
#pragma once

#include "foundation/Foundation.h"

namespace HarnodLib::DevelopmentLogger {

inline void Debug(std::string_view message) {
    EngineLog::Write(LogLevel::Info, message);
}
inline void Warning(std::string_view message) {
    EngineLog::Write(LogLevel::Warning, message);
}
inline void Error(std::string_view message) {
    EngineLog::Write(LogLevel::Error, message);
}

}  // namespace HarnodLib::DevelopmentLogger
