/*
 * Reads and writes whole files through POSIX descriptors, finds the program's folder and manages
 * temporary ones. The file functions report failure in their result, while the constructor of the
 * temporary folder throws.
 */
#include "engine/core/Files.h"

#include <array>
#include <cerrno>
#include <cstdlib>

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

namespace Engine {
namespace {

namespace fs = std::filesystem;

// Owns one descriptor and closes it on every way out of a function. It cannot be copied, since two
// owners would close the same descriptor.
class OpenFile {
public:
    OpenFile(const fs::path& path, int flags) : _descriptor(open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() {
        if (IsOpen()) close(_descriptor);
    }

    bool IsOpen() const { return _descriptor >= 0; }
    int Descriptor() const { return _descriptor; }

private:
    int _descriptor;
};

// Call it right after the failure, before another system call can change `errno`.
std::error_code LastError() {
    return {errno, std::generic_category()};
}

std::error_code WriteAndSync(const fs::path& path, std::string_view bytes) {
    const OpenFile file(path, O_WRONLY | O_CREAT | O_TRUNC);
    if (!file.IsOpen()) return LastError();
    while (!bytes.empty()) {
        const ssize_t written = write(file.Descriptor(), bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return LastError();
        // A write may take only part of the bytes: if 4096 of 10000 are taken, the loop goes on
        // with the other 5904. An interrupted write is simply tried again.
        if (written > 0) bytes.remove_prefix(written);
    }
    // The data must reach the disk before the caller renames the file, or a crash could leave the
    // new name on incomplete contents.
    return fsync(file.Descriptor()) == 0 ? std::error_code() : LastError();
}

}  // namespace

std::optional<std::string> ReadFile(const fs::path& path) {
    const OpenFile file(path, O_RDONLY);
    if (!file.IsOpen()) return std::nullopt;
    std::string bytes;
    std::array<char, 16384> buffer;
    for (;;) {
        const ssize_t count = read(file.Descriptor(), buffer.data(), buffer.size());
        if (count == 0) return bytes;
        // A failure midway gives none rather than the part already read.
        if (count < 0 && errno != EINTR) return std::nullopt;
        if (count > 0) bytes.append(buffer.data(), count);
    }
}

std::error_code WriteFileAtomically(const fs::path& path, std::string_view bytes) {
    // The main thread's name is the same in every run, so that crashes do not pile up temporary files.
    const fs::path temporary = path.string() + (gettid() == getpid() ? ".tmp" : fmt::format(".{}.tmp", gettid()));
    std::error_code error = WriteAndSync(temporary, bytes);
    // The temporary file lies in the target's own folder, so the rename stays within one file
    // system and replaces the old file in one step.
    if (!error) fs::rename(temporary, path, error);
    if (error) unlink(temporary.c_str());
    return error;
}

fs::path ProgramFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path();
}

TemporaryFolder::TemporaryFolder() {
    std::string name = fs::temp_directory_path() / "tarnwick-XXXXXX";
    // `mkdtemp` writes the chosen name over the X's in place, so `name` holds the real path
    // afterwards.
    if (!mkdtemp(name.data())) throw std::system_error(LastError(), "Cannot make a temporary folder");
    _path = name;
}

TemporaryFolder::~TemporaryFolder() {
    // Taking an error code keeps `remove_all` from throwing file system errors out of the
    // destructor.
    std::error_code ignored;
    fs::remove_all(_path, ignored);
}

}  // namespace Engine
