/*
 * Resolves paths against one of the application's root folders and reads, writes, moves and
 * deletes files there. Both write paths pass through PrepareWrite, which refuses packaged assets,
 * resolves the path and makes the parent folders before a byte is written. Error codes from
 * changes end in HandleIoException, which turns the expected ones into false and throws the
 * others. The roots come from static strings in Application, which must be filled before a path
 * under them is resolved. An asynchronous write is split: the calling thread opens a PartialFile,
 * and a detached thread fills and commits it.
 */
#include "framework/files/FileUtility.h"

#include <regex>

#include "engine/core/EngineLog.h"
#include "engine/core/Files.h"
#include "engine/core/MainThread.h"
#include "framework/app/Application.h"
#include "framework/files/PartialFile.h"
#include "framework/log/Log.h"
#include "platform/text/Unicode.h"

namespace Nembril {

void Describe(TypeBuilder<TargetDirectory>& type) {
    using enum TargetDirectory;
    type.Enumerator("Global", Global)
        .Enumerator("DataPath", DataPath)
        .Enumerator("PersistentDataPath", PersistentDataPath)
        .Enumerator("Cache", Cache)
        .Enumerator("StreamingAssets", StreamingAssets);
}

namespace FileUtility {
namespace {

namespace fs = std::filesystem;

// Global has no root and falls into the default branch with unknown values, so callers must handle
// it first, as GetGlobalPathToFile does.
const std::string& RootOf(TargetDirectory directory) {
    switch (directory) {
        case TargetDirectory::DataPath: return Application::DataPath;
        case TargetDirectory::PersistentDataPath: return Application::PersistentDataPath;
        case TargetDirectory::Cache: return Application::TemporaryCachePath;
        case TargetDirectory::StreamingAssets: return Application::StreamingAssetsPath;
        default: throw std::out_of_range("targetDirectory");
    }
}

/// True without an error, false for one that callers must expect; throws for the rest.
bool HandleIoException(std::error_code error, const fs::path& path) {
    if (!error) return true;
    // EACCES, for example, gives false, while a code outside this list, such as EIO, goes on to
    // the throw.
    for (const int expected : {EACCES, EPERM, EROFS, EISDIR, ENOENT, EBUSY, ETXTBSY, ENOSPC, EDQUOT}) {
        if (error.value() == expected) return false;
    }
    throw fs::filesystem_error("File operation failed", path, error);
}

bool MayChange(TargetDirectory directory, std::string_view refusal = "You can't modify Streaming Assets in runtime!") {
    if (directory == TargetDirectory::StreamingAssets) Log::Error(refusal);
    return directory != TargetDirectory::StreamingAssets;
}

bool CreateParentOf(const fs::path& path) {
    // An empty path skips `fs::absolute`, which may report an error for it, and is refused below.
    // A bare name such as "a.txt" becomes absolute through the working directory and so gains a
    // parent. The path "/" has nothing after its root and is refused too.
    const fs::path absolute = path.empty() ? path : fs::absolute(path);
    if (!absolute.has_relative_path()) {
        Log::Error("Can't get parent directory of target path " + path.string());
        return false;
    }
    // The path is already resolved, so it goes in as Global, and the check for packaged assets no
    // longer applies to it.
    return CreateDirectory(absolute.parent_path().native(), TargetDirectory::Global);
}

std::optional<fs::path> PrepareWrite(std::string_view relativePath, TargetDirectory directory) {
    // This has to come before CreateParentOf, which works on a Global path and would make folders
    // under the packaged assets without complaint.
    if (!MayChange(directory, "You can't write to Streaming assets in runtime!")) return std::nullopt;
    fs::path path = GetGlobalPathToFile(relativePath, directory);
    return CreateParentOf(path) ? std::optional(std::move(path)) : std::nullopt;
}

std::string WithPlainLineEnds(std::string_view text) {
    std::string lines;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The first half of a "\r\n" pair is skipped and its "\n" is copied on the next pass; a
        // lone "\r" becomes "\n". So "a\r\nb\rc" turns into "a\nb\nc", and the step below adds the
        // last line feed. Empty text becomes a single line feed.
        if (text.substr(i, 2) != "\r\n") lines += text[i] == '\r' ? '\n' : text[i];
    }
    if (!lines.ends_with('\n')) lines += '\n';
    return lines;
}

}  // namespace

std::string GetGlobalPathToFile(std::string_view relativePath, TargetDirectory directory) {
    if (directory == TargetDirectory::Global) return std::string(relativePath);
    const std::string& root = RootOf(directory);
    // Without this check an unset root would turn the path into one relative to the working
    // directory.
    if (root.empty()) throw std::logic_error("Application::CacheRuntimeValues has not run yet");
    // Joining an empty part with `/` would leave a slash at the end of the root, so the root is
    // returned as it is.
    return relativePath.empty() ? root : (fs::path(root) / relativePath).string();
}

bool FileExists(std::string_view relativePath, TargetDirectory directory) {
    const fs::path path = GetGlobalPathToFile(relativePath, directory);
    std::error_code ignored;
    // A lookup that fails, for instance for want of access, leaves the first test false and counts
    // as a missing file.
    return fs::is_regular_file(path, ignored) &&
           (directory != TargetDirectory::StreamingAssets || !fs::is_empty(path, ignored));
}

bool DirectoryExists(std::string_view relativePath, TargetDirectory directory) {
    std::error_code ignored;
    return fs::is_directory(GetGlobalPathToFile(relativePath, directory), ignored);
}

std::optional<std::string> ReadBinaryFile(std::string_view relativePath, TargetDirectory directory) {
    // Missing is settled here, so a failed read further down is a real error and throws.
    if (!FileExists(relativePath, directory)) return std::nullopt;
    const fs::path path = GetGlobalPathToFile(relativePath, directory);
    auto bytes = ReadFile(path);
    if (!bytes) throw fs::filesystem_error("Cannot read the file", path, std::make_error_code(std::errc::io_error));
    return bytes;
}

std::optional<std::string> ReadTextFile(std::string_view relativePath, TargetDirectory directory) {
    const auto bytes = ReadBinaryFile(relativePath, directory);
    if (!bytes) return std::nullopt;
    const std::string text = ::Platform::Unicode::DecodeText(*bytes);
    return directory == TargetDirectory::StreamingAssets ? WithPlainLineEnds(text) : text;
}

bool WriteBinaryFile(std::string_view relativePath, std::string_view data, TargetDirectory directory) {
    const auto path = PrepareWrite(relativePath, directory);
    return path && HandleIoException(WriteFileAtomically(*path, data), *path);
}

bool WriteTextFile(std::string_view relativePath, std::string_view text, TargetDirectory directory) {
    return WriteBinaryFile(relativePath, text, directory);
}

bool WriteBinaryFileAsync(std::string_view relativePath, std::string data, TargetDirectory directory,
                          std::function<void()> callback) {
    const auto path = PrepareWrite(relativePath, directory);
    if (!path) return false;
    // Opened here, so that a file that cannot even be opened is the caller's to hear of. It grows beside the old one,
    // which it replaces only once it is whole: a write that fails halfway leaves the old file as it was.
    auto file = std::make_shared<PartialFile>(*path);
    // On failure the only reference to the partial file goes away with this return, and no thread
    // is started.
    if (!HandleIoException(file->Error(), *path)) return false;
    std::thread([file = std::move(file), path = *path, data = std::move(data), callback = std::move(callback),
                 work = BackgroundWork()] {
        // Stays false when anything in the guarded block throws, HandleIoException included, so
        // the callback is then skipped.
        bool written = false;
        EngineLog::Guard("A file write", [&] {
            file->Append(data);
            file->Commit();
            // Append and Commit do nothing once an error is set, so one look at the end covers
            // both.
            written = HandleIoException(file->Error(), path);
        });
        // Guarded apart from the write, since by now the file is in place and a failing callback
        // does not change that.
        if (written && callback) EngineLog::Guard("A file write's callback", callback);
    }).detach();
    // True means only that the write has begun; a later failure does not reach the caller.
    return true;
}

bool WriteTextFileAsync(std::string_view relativePath, std::string text, TargetDirectory directory,
                        std::function<void()> callback) {
    return WriteBinaryFileAsync(relativePath, std::move(text), directory, std::move(callback));
}

bool CreateDirectory(std::string_view relativePath, TargetDirectory directory) {
    if (!MayChange(directory)) return false;
    const fs::path path = GetGlobalPathToFile(relativePath, directory);
    std::error_code error;
    // The return value is ignored because it is also false for a folder that already exists. Only
    // the error decides, so an existing folder gives true.
    fs::create_directories(path, error);
    return HandleIoException(error, path);
}

void DeleteFile(std::string_view relativePath, TargetDirectory directory) {
    if (MayChange(directory) && FileExists(relativePath, directory)) {
        // This overload throws by itself. A file that vanishes after the check above is no error
        // to it.
        fs::remove(GetGlobalPathToFile(relativePath, directory));
    }
}

bool DeleteDirectory(std::string_view relativePath, TargetDirectory directory) {
    if (!MayChange(directory)) return false;
    const fs::path path = GetGlobalPathToFile(relativePath, directory);
    std::error_code error;
    // When there is no such folder the error stays clear and the result is true.
    if (DirectoryExists(relativePath, directory)) fs::remove_all(path, error);
    return HandleIoException(error, path);
}

bool MoveFile(std::string_view oldRelativePath, std::string_view newRelativePath, TargetDirectory directory) {
    if (!MayChange(directory) || !FileExists(oldRelativePath, directory)) return false;
    // On POSIX a rename silently replaces an existing file, so an occupied target has to be turned
    // away beforehand.
    if (FileExists(newRelativePath, directory)) {
        Log::Error("Cannot move file to the occupied path.");
        return false;
    }
    const fs::path from = GetGlobalPathToFile(oldRelativePath, directory);
    const fs::path to = GetGlobalPathToFile(newRelativePath, directory);
    if (!CreateParentOf(to)) return false;
    std::error_code error;
    fs::rename(from, to, error);
    // A rename cannot cross file systems, so the file is then copied and the source removed.
    // `copy_file` overwrites the error: success clears it, and failure leaves the copy's own error
    // with the source still in place. If only the removal fails, the result is false although the
    // target exists.
    if (error == std::errc::cross_device_link && fs::copy_file(from, to, error)) fs::remove(from, error);
    return HandleIoException(error, to);
}

std::string CombinePath(std::initializer_list<std::string_view> paths) {
    std::string combined;
    for (const std::string_view& part : paths) {
        if (part.empty()) continue;
        combined += part;
        // The address tells whether this is the last part, so the loop must bind by reference and
        // not copy. {"a", "b/", "c"} gives "a/b/c", while {"a", ""} gives "a/", because the
        // skipped empty part was the last.
        if (&part != paths.end() - 1 && !part.ends_with('/')) combined += DirectorySeparatorString;
    }
    return combined;
}

std::string FixPathFileProtocol(std::string_view filePath) {
    return filePath.find("://") != std::string_view::npos ? std::string(filePath)
                                                          : CombinePath({FileProtocol, filePath});
}

std::string GetFilePathInBaseApk(const std::string& streamingAssetsFilePath) {
    // Matches the last path segment before ".apk"; the lookahead leaves the extension itself in
    // place. "/app/split_a.apk!/assets/x" becomes "/app/base.apk!/assets/x". A path without ".apk"
    // comes back unchanged. Being static, the expression is compiled once.
    static const std::regex packageName(R"(/[A-Za-z0-9_.]*(?=\.apk))");
    return std::regex_replace(streamingAssetsFilePath, packageName, "/base");
}

}  // namespace FileUtility

}  // namespace Nembril
