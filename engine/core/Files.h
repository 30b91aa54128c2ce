#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace Engine {

/// The file's bytes, or none when it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// Writes a temporary file, syncs it and renames it, so that a failure or a crash leaves the old file whole.
[[nodiscard]] std::error_code WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

/// The folder that holds the running program.
std::filesystem::path ProgramFolder();

/// A new, empty folder that is removed with all its contents when this is destroyed.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

}  // namespace Engine
