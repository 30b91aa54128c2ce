#pragma once

#include <filesystem>
#include <initializer_list>

#include "framework/Nembril.h"

namespace Nembril {

/// The root that a relative path starts from. `Global` has none, and `StreamingAssets` is read-only.
enum class TargetDirectory { Global = 0, DataPath = 1, PersistentDataPath = 2, Cache = 3, StreamingAssets = 4 };
void Describe(TypeBuilder<TargetDirectory>& type);

/// File access by root. Bytes travel as `std::string`. Any thread may call it.
///
/// An operation that changes something returns whether it did. Denied access, a missing or busy file and a full disk
/// give false; any other failure throws `std::filesystem::filesystem_error`.
namespace FileUtility {

inline constexpr std::string_view FileProtocol = "file://";
inline constexpr std::string_view DirectorySeparatorString = "/";

/// An absolute `relativePath` replaces the root.
std::string GetGlobalPathToFile(std::string_view relativePath, TargetDirectory directory);

/// An empty packaged file counts as missing.
bool FileExists(std::string_view relativePath, TargetDirectory directory);
bool DirectoryExists(std::string_view relativePath, TargetDirectory directory);

/// None for a missing file. Throws when it exists and cannot be read.
std::optional<std::string> ReadBinaryFile(std::string_view relativePath, TargetDirectory directory);
/// Drops a byte-order mark. Every line of a packaged file ends in one line feed.
std::optional<std::string> ReadTextFile(std::string_view relativePath, TargetDirectory directory);

/// Makes the missing folders. A failure leaves the old file whole.
bool WriteBinaryFile(std::string_view relativePath, std::string_view data, TargetDirectory directory);
bool WriteTextFile(std::string_view relativePath, std::string_view text, TargetDirectory directory);

/// Opens the file on the calling thread, which hears of a failure to do so as from `WriteBinaryFile`, and writes it on
/// another. The callback runs there once the whole file is in place, and never after a failed write.
bool WriteBinaryFileAsync(std::string_view relativePath, std::string data, TargetDirectory directory,
                          std::function<void()> callback = {});
bool WriteTextFileAsync(std::string_view relativePath, std::string text, TargetDirectory directory,
                        std::function<void()> callback = {});

bool CreateDirectory(std::string_view relativePath, TargetDirectory directory);
/// A missing file is no failure; every other failure throws.
void DeleteFile(std::string_view relativePath, TargetDirectory directory);
/// Deletes all its content too.
bool DeleteDirectory(std::string_view relativePath, TargetDirectory directory);
/// Never replaces a file.
bool MoveFile(std::string_view oldRelativePath, std::string_view newRelativePath, TargetDirectory directory);

/// Joins the non-empty parts with one slash after each that is not the last of the list.
std::string CombinePath(std::initializer_list<std::string_view> paths);
/// Puts "file://" in front of a path without a scheme.
std::string FixPathFileProtocol(std::string_view filePath);
/// Turns a path into a split package file into the same path in the base package file.
std::string GetFilePathInBaseApk(const std::string& streamingAssetsFilePath);

constexpr std::int32_t GetHResultFromErrorCode(std::int32_t code) {
    return code | static_cast<std::int32_t>(0x80070000);
}
constexpr std::int32_t GetErrorCodeFromHresult(std::int32_t hResult) {
    return hResult ^ static_cast<std::int32_t>(0x80070000);
}

}  // namespace FileUtility

}  // namespace Nembril
