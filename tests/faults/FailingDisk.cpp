// Preloaded into a program, this makes a folder's disk fail from a chosen write on.
//
//   FAILING_DISK_FOLDER  The folder.
//   FAILING_DISK_FROM    How many files may still be opened for writing there.
//   FAILING_DISK_FAULT   "full": later ones open but take no byte. "read-only": later ones do not open.
//
// The first failure is announced on standard error, so that a test can tell when it has run out of writes to fail.

#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include <dlfcn.h>
#include <fcntl.h>

namespace {

enum class Fault { None, Full, ReadOnly };

constexpr const char* FullDevice = "/dev/full";

Fault FaultOfWriteTo(std::string_view path) {
    static std::atomic<long> writes = 0;
    if (!path.starts_with(std::getenv("FAILING_DISK_FOLDER"))) return Fault::None;
    const long overdue = writes++ - std::atol(std::getenv("FAILING_DISK_FROM"));
    if (overdue < 0) return Fault::None;
    if (overdue == 0) std::fputs("The disk fails now.\n", stderr);
    if (std::getenv("FAILING_DISK_FAULT") == std::string_view("full")) return Fault::Full;
    errno = EROFS;
    return Fault::ReadOnly;
}

template <class Function>
Function* Real(const char* name) {
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" int open(const char* path, int flags, ...) {
    std::va_list rest;
    va_start(rest, flags);
    const mode_t mode = flags & O_CREAT ? va_arg(rest, mode_t) : 0;
    va_end(rest);
    const Fault fault = (flags & O_ACCMODE) == O_RDONLY ? Fault::None : FaultOfWriteTo(path);
    if (fault == Fault::ReadOnly) return -1;
    return Real<int(const char*, int, ...)>("open")(fault == Fault::Full ? FullDevice : path, flags, mode);
}

extern "C" std::FILE* fopen64(const char* path, const char* mode) {
    const Fault fault = std::strpbrk(mode, "wa+") ? FaultOfWriteTo(path) : Fault::None;
    if (fault == Fault::ReadOnly) return nullptr;
    return Real<std::FILE*(const char*, const char*)>("fopen64")(fault == Fault::Full ? FullDevice : path, mode);
}

extern "C" std::FILE* fopen(const char* path, const char* mode) {
    return fopen64(path, mode);
}
