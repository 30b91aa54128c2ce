#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// Small values that outlast the process. They live in memory and reach the disk on `Flush`, on pause and on quit.
/// A value of another type than the one asked for reads as the default. Main thread only.
namespace Engine::Preferences {

bool HasKey(std::string_view key);
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0.f);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
void DeleteKey(std::string_view key);

/// Stores every value in one step. A failure is logged and leaves the old file whole.
bool Flush();

/// Replaces the values by the file's. A damaged file is set aside and the last good copy is used.
void Load(const std::filesystem::path& file);

}  // namespace Engine::Preferences
