/*
 * Offers one function per log level for finished text and one that formats first, the latter
 * passing its result to the former.
 */
#pragma once

#include "engine/core/EngineLog.h"
#include "framework/text/Format.h"

/// Writes straight to the engine log, past the service layer's filters. Formats have "{0}" placeholders.
namespace Karvo::Utilities::Log {

inline void Info(std::string_view message) {
    Engine::EngineLog::Write(Engine::LogLevel::Info, message);
}
inline void Warning(std::string_view message) {
    Engine::EngineLog::Write(Engine::LogLevel::Warning, message);
}
inline void Error(std::string_view message) {
    Engine::EngineLog::Write(Engine::LogLevel::Error, message);
}

// The text is built before the level is looked at, so the formatting is paid for on each call. As
// a template it needs no inline to stand in a header.
void InfoFormat(std::string_view format, const auto&... args) {
    Info(Nembril::Format(format, args...));
}
void WarningFormat(std::string_view format, const auto&... args) {
    Warning(Nembril::Format(format, args...));
}
void ErrorFormat(std::string_view format, const auto&... args) {
    Error(Nembril::Format(format, args...));
}

}  // namespace Karvo::Utilities::Log
