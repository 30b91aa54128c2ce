#include "assets/cache/Cache.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "assets/cache/AssetsUtility.h"
#include "engine/core/Time.h"
#include "framework/json/Json.h"
#include "framework/log/Log.h"

namespace Nembril::Assets::Cache {
namespace {

namespace fs = std::filesystem;

bool Exists(std::string_view relativePath, TargetDirectory directory = CacheTargetDirectory) {
    return FileUtility::FileExists(relativePath, directory);
}

void Remove(const std::string& relativePath, TargetDirectory directory = CacheTargetDirectory) {
    try {
        if (Exists(relativePath, directory)) FileUtility::DeleteFile(relativePath, directory);
    } catch (const fs::filesystem_error& error) {
        Log::WarningFormat("Could not delete '{0}' from the cache: {1}", relativePath, error.code().message());
    }
}

std::optional<AssetMetadata> ReadRecord(const std::string& path, TargetDirectory directory) {
    try {
        // An empty record is what a write cut short leaves behind; it describes nothing, so it counts as damaged and
        // goes with its file, which would otherwise stay for good.
        const auto tree = Json::GetPropertyTreeFromJson(FileUtility::ReadTextFile(path, directory).value_or(""));
        if (!tree || tree->Children().empty()) return std::nullopt;
        auto record = Json::DeserializeFromPropertyTree<AssetMetadata>(tree);
        // Only an extension that a download gives is one: any other text, a path among them, could lead the cache to
        // serve or delete a file outside it.
        if (record.fileExtension.empty() || AssetsUtility::IsKnownExtension(record.fileExtension)) return record;
        return std::nullopt;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

/// Without its record a file is never listed again, so it would stay for good. The record no longer tells which
/// extension it gave the file, so each that a download may get goes.
void RemoveFileOfDamagedRecord(const std::string& fileMetaPath, TargetDirectory directory) {
    if (directory != CacheTargetDirectory || !fileMetaPath.ends_with(MetaExtension) ||
        !AssetsUtility::IsInsideCacheFolders(fileMetaPath)) {
        return;
    }
    const std::string basePath = fileMetaPath.substr(0, fileMetaPath.size() - MetaExtension.size());
    Remove(basePath);
    for (const std::string_view extension : AssetsUtility::KnownExtensions) Remove(basePath + std::string(extension));
}

}  // namespace

std::string GlobalPathOf(std::string_view relativePath) {
    return FileUtility::GetGlobalPathToFile(relativePath, CacheTargetDirectory);
}

std::optional<AssetMetadata> LoadFileMeta(const std::string& fileMetaPath, TargetDirectory targetDirectory) {
    if (!Exists(fileMetaPath, targetDirectory)) return std::nullopt;
    auto record = ReadRecord(fileMetaPath, targetDirectory);
    if (!record) {
        Log::WarningFormat("Removed a damaged record from the cache: {0}", fileMetaPath);
        Remove(fileMetaPath, targetDirectory);
        RemoveFileOfDamagedRecord(fileMetaPath, targetDirectory);
    }
    return record;
}

std::optional<AssetMetadata> MetadataOf(const std::string& basePath) {
    return LoadFileMeta(basePath + MetaExtension);
}

std::string PathOfFile(const std::string& basePath) {
    return basePath + MetadataOf(basePath).value_or(AssetMetadata()).fileExtension;
}

bool ContainsFile(const std::string& basePath) {
    const auto record = MetadataOf(basePath);
    return record && Exists(basePath + record->fileExtension);
}

bool IsCachedVersionUpToDate(const std::string& basePath, std::uint32_t requiredVersion) {
    if (!ContainsFile(basePath)) return false;
    const auto record = MetadataOf(basePath);
    if (!record) {
        Log::WarningFormat("Checking version of file {0}, but it does not exist!", basePath);
        return false;
    }
    if (record->fileVersion > requiredVersion) {
        Log::WarningFormat(
            "Cached resource '{0}' version is higher than required. It can cause unexpected error in future updates.",
            basePath);
    }
    return record->fileVersion >= requiredVersion;
}

std::optional<std::string> GetCachedFilePathForUrl(const std::string& remoteUrl, std::uint32_t version,
                                                   bool& isUpToDate) {
    isUpToDate = false;
    std::optional<AssetMetadata> record;
    std::string path = AssetsUtility::GetTemporaryCachePathForUrl(remoteUrl, record);
    if (!record || !Exists(path)) return std::nullopt;
    if (record->fileVersion > version) {
        Log::WarningFormat(
            "Cached resource for URL '{0}' version is higher than required. It can cause unexpected "
            "error in future updates.",
            remoteUrl);
    }
    isUpToDate = record->fileVersion >= version;
    if (isUpToDate) MarkAccessed(path);
    return path;
}

void CreateFileMeta(const std::string& basePath, std::uint32_t version, std::optional<std::string> mimeType,
                    std::string fileExtension) {
    if (!Exists(basePath)) {
        throw std::logic_error(Format("Meta file cannot be created for non existing file: \"{0}\".", basePath));
    }
    const AssetMetadata record{version, std::move(mimeType), std::move(fileExtension)};
    if (!FileUtility::WriteTextFile(basePath + MetaExtension, Json::SerializeToString(record), CacheTargetDirectory)) {
        throw std::runtime_error(Format("The record of \"{0}\" cannot be written.", basePath));
    }
}

bool MoveFile(const std::string& oldBasePath, const std::string& newBasePath, TargetDirectory targetDirectory) {
    const auto record = LoadFileMeta(oldBasePath + MetaExtension, targetDirectory);
    if (!record || !Exists(oldBasePath + record->fileExtension, targetDirectory)) return false;
    const auto move = [&](const std::string& extension) {
        return FileUtility::MoveFile(oldBasePath + extension, newBasePath + extension, targetDirectory);
    };
    FileUtility::CreateDirectory(fs::path(newBasePath).parent_path().string(), targetDirectory);
    return move(record->fileExtension) && move(MetaExtension);
}

void DeleteFile(const std::string& relativePath, bool deleteEmptyParentDirectories) {
    const std::string file = PathOfFile(relativePath);
    if (Exists(relativePath + MetaExtension)) {
        Remove(relativePath + MetaExtension);
    } else if (const std::string base = fs::path(relativePath).replace_extension(); PathOfFile(base) == relativePath) {
        // The record without the extension goes only when it is this file's: it may be that of another file.
        Remove(base + MetaExtension);
    }
    Remove(file);
    Remove(relativePath);
    if (!deleteEmptyParentDirectories) return;
    // Only an empty directory gives way.
    for (fs::path path = relativePath; path.has_relative_path(); path = path.parent_path()) {
        rmdir(GlobalPathOf(path.string()).c_str());
    }
}

std::chrono::sys_seconds GetLastAccessTimeToFile(const std::string& relativePath, TargetDirectory targetDirectory) {
    struct stat status{};
    if (stat(FileUtility::GetGlobalPathToFile(relativePath, targetDirectory).c_str(), &status) != 0) return {};
    return std::chrono::sys_seconds(std::chrono::seconds(status.st_atim.tv_sec));
}

void MarkAccessed(const std::string& relativePath) {
    const timespec accessedAndModified[]{{std::chrono::system_clock::to_time_t(Time::WallClock()), 0}, {0, UTIME_OMIT}};
    utimensat(AT_FDCWD, GlobalPathOf(relativePath).c_str(), accessedAndModified, 0);
}

std::vector<std::string> GetFilesInDirectory(std::string_view relativePathToSearch) {
    const fs::path root = GlobalPathOf(relativePathToSearch);
    std::set<std::string> basePaths;
    std::error_code error;
    for (fs::recursive_directory_iterator entry(root, error), end; !error && entry != end; entry.increment(error)) {
        const std::string path = relativePathToSearch / entry->path().lexically_relative(root);
        if (path.ends_with(MetaExtension)) basePaths.insert(path.substr(0, path.size() - MetaExtension.size()));
    }
    std::vector<std::string> files;
    for (const std::string& basePath : basePaths) {
        if (const auto record = MetadataOf(basePath)) files.push_back(basePath + record->fileExtension);
    }
    return files;
}

}  // namespace Nembril::Assets::Cache
