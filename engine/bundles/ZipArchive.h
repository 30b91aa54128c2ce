#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace Engine {

/// A zip archive, unpacked into memory. Nothing of it is written to disk, so its names cannot steer a path.
struct ZipArchive {
    /// None for a damaged archive, and for one that unpacks to an unreasonable size. `goOn` hears of the progress from
    /// 0 to 1, and ends the reading by returning false.
    static std::optional<ZipArchive> Read(const std::filesystem::path& file, const std::function<bool(float)>& goOn);

    std::string comment;
    std::map<std::string, std::string, std::less<>> files;
};

}  // namespace Engine
