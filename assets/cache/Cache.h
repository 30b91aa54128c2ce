#pragma once

#include "assets/cache/AssetMetadata.h"
#include "framework/files/FileUtility.h"

/// The downloaded files, each with its record beside it; a file without one does not exist here. Nothing is kept in
/// memory. A base path names a file without the extension that its record adds. Paths are relative to the persistent
/// folder, and what cannot be deleted is left with a warning.
namespace Nembril::Assets::Cache {

inline constexpr TargetDirectory CacheTargetDirectory = TargetDirectory::PersistentDataPath;
inline const std::string MetaExtension = ".meta";

std::string GlobalPathOf(std::string_view relativePath);

/// None for a missing record. One that cannot be read, or has an extension that no download gets, is removed.
std::optional<AssetMetadata> LoadFileMeta(const std::string& fileMetaPath,
                                          TargetDirectory targetDirectory = CacheTargetDirectory);
std::optional<AssetMetadata> MetadataOf(const std::string& basePath);
/// The base path with the recorded extension, if there is one.
std::string PathOfFile(const std::string& basePath);

bool ContainsFile(const std::string& basePath);
bool IsCachedVersionUpToDate(const std::string& basePath, std::uint32_t requiredVersion);
/// A file that is up to date counts as accessed.
std::optional<std::string> GetCachedFilePathForUrl(const std::string& remoteUrl, std::uint32_t version,
                                                   bool& isUpToDate);

/// Throws when the file is missing or the record cannot be written.
void CreateFileMeta(const std::string& basePath, std::uint32_t version, std::optional<std::string> mimeType,
                    std::string fileExtension);
/// Moves the file with its record, unless either is missing or its place is taken, and tells whether it did.
bool MoveFile(const std::string& oldBasePath, const std::string& newBasePath,
              TargetDirectory targetDirectory = CacheTargetDirectory);
/// Deletes the file with its record. The path may have its extension or not.
void DeleteFile(const std::string& relativePath, bool deleteEmptyParentDirectories);

/// The epoch for a missing file.
std::chrono::sys_seconds GetLastAccessTimeToFile(const std::string& relativePath,
                                                 TargetDirectory targetDirectory = CacheTargetDirectory);
/// Sets the access time by hand, since many file systems are mounted not to.
void MarkAccessed(const std::string& relativePath);

/// The cached files at any depth below the directory, with their extensions.
std::vector<std::string> GetFilesInDirectory(std::string_view relativePathToSearch);

}  // namespace Nembril::Assets::Cache
