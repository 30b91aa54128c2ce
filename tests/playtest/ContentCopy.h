#pragma once

#include <span>

#include "engine/core/Files.h"

namespace Tarnwick::Playtest {

/// The shipped content, copied to a folder of its own, for a test to add to as an author would: by writing files and
/// by adding names to the lists that name them. A step that finds nothing to change throws.
class ContentCopy {
public:
    ContentCopy();

    const std::filesystem::path& Path() const { return _folder.Path(); }
    std::string Read(const std::filesystem::path& file) const;
    /// Writes a file, a path relative to the copy, or replaces it.
    void Write(const std::filesystem::path& file, std::string_view text) const;
    void Append(const std::filesystem::path& file, std::string_view text) const;
    /// Adds names to the end of the list in brackets that follows "key:" in that file.
    void AddToList(const std::filesystem::path& file, std::string_view key, std::span<const std::string> names) const;
    /// The names in that list, in order.
    std::vector<std::string> List(const std::filesystem::path& file, std::string_view key) const;

private:
    Engine::TemporaryFolder _folder;
};

}  // namespace Tarnwick::Playtest
