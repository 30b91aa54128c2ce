#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace Nembril {

/// A file that grows beside its destination, and is removed unless it is committed. It exists from the start, so that
/// nobody takes its folder for an empty one and removes it. The first error sticks.
class PartialFile {
public:
    /// Also removes the partial files that killed processes have left in that folder.
    explicit PartialFile(std::filesystem::path destination);
    PartialFile(const PartialFile&) = delete;
    PartialFile& operator=(const PartialFile&) = delete;
    ~PartialFile() { Discard(); }

    std::int64_t Size() const { return size; }
    std::error_code Error() const { return error; }

    bool Append(std::string_view bytes);
    /// Gives the file the destination's name.
    void Commit();
    void Discard();

private:
    bool Check(bool succeeded);

    std::filesystem::path destination;
    std::string path;
    int descriptor = -1;
    std::int64_t size = 0;
    std::error_code error;
};

}  // namespace Nembril
