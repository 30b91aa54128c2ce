/*
 * Writes a file under a temporary name in the destination's own folder and renames it when
 * complete. The constructor clears leftovers and opens the file, Append adds to it, and Commit or
 * Discard ends it. Failures of these calls go through Check into one error, which turns later
 * appends and commits into no-ops.
 */
#include "framework/files/PartialFile.h"

#include <csignal>
#include <utility>

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include "engine/core/Text.h"

namespace Nembril {
namespace {

namespace fs = std::filesystem;

/// A partial file's name is this, its writer's process number and a random part, with hyphens between them.
constexpr std::string_view Prefix = ".download";

bool IsAbandoned(const std::string& name) {
    const auto pieces = Engine::Split(name, '-');
    const auto writer =
        pieces.size() == 3 && pieces[0] == Prefix ? Engine::ParseNumber<pid_t>(pieces[1]) : std::nullopt;
    // Signal 0 only probes. ESRCH means no such process; EPERM would mean a living one, whose file
    // must stay.
    return writer && kill(*writer, 0) != 0 && errno == ESRCH;
}

void RemoveAbandoned(const fs::path& folder) {
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        if (IsAbandoned(entry->path().filename())) unlink(entry->path().c_str());
    }
}

}  // namespace

PartialFile::PartialFile(fs::path destination) : destination(std::move(destination)) {
    const fs::path folder = this->destination.parent_path();
    RemoveAbandoned(folder);
    path = folder / fmt::format("{}-{}-XXXXXX", Prefix, getpid());
    // Replaces the X's inside `path` itself, so the real name is known afterwards.
    descriptor = mkostemp(path.data(), O_CLOEXEC);
    Check(descriptor >= 0);
}

bool PartialFile::Append(std::string_view bytes) {
    while (!error && !bytes.empty()) {
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        // An interrupted write is retried; any other failure sets the error, which ends the loop.
        if (!Check(written >= 0 || errno == EINTR) || written < 0) continue;
        bytes.remove_prefix(static_cast<std::size_t>(written));
        size += written;
    }
    return !error;
}

void PartialFile::Commit() {
    // The data must reach the disk before the name does, or a crash could leave the destination
    // incomplete.
    if (!error && Check(fsync(descriptor) == 0) && Check(std::rename(path.c_str(), destination.c_str()) == 0)) {
        close(std::exchange(descriptor, -1));
    }
}

void PartialFile::Discard() {
    if (descriptor < 0) return;
    close(std::exchange(descriptor, -1));
    unlink(path.c_str());
}

bool PartialFile::Check(bool succeeded) {
    if (!succeeded) error.assign(errno, std::generic_category());
    return succeeded;
}

}  // namespace Nembril
