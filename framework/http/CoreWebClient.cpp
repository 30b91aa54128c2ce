#include "framework/http/CoreWebClient.h"

#include <utility>

#include <fcntl.h>
#include <unistd.h>

#include "platform/http/Http.h"

namespace Nembril {
namespace {

using ::Platform::HttpResponse;

/// A file that grows beside its destination, and is removed unless it is committed. The first error sticks.
class PartialFile {
public:
    /// It exists from the start, so that nobody takes its folder for an empty one and removes it.
    explicit PartialFile(std::filesystem::path destination) : destination(std::move(destination)) { Open(); }
    PartialFile(const PartialFile&) = delete;
    PartialFile& operator=(const PartialFile&) = delete;
    ~PartialFile() { Discard(); }

    std::int64_t Size() const { return size; }
    std::error_code Error() const { return error; }

    bool Append(std::string_view bytes) {
        while (Open() && !bytes.empty()) {
            const ssize_t written = write(descriptor, bytes.data(), bytes.size());
            if (!Check(written >= 0 || errno == EINTR) || written < 0) continue;
            bytes.remove_prefix(static_cast<std::size_t>(written));
            size += written;
        }
        return !error;
    }

    void Commit() {
        if (Open() && Check(fsync(descriptor) == 0) && Check(std::rename(path.c_str(), destination.c_str()) == 0)) {
            close(std::exchange(descriptor, -1));
        }
    }

    void Discard() {
        if (descriptor < 0) return;
        close(std::exchange(descriptor, -1));
        unlink(path.c_str());
    }

private:
    bool Open() {
        if (descriptor < 0 && !error) {
            path = (destination.parent_path() / ".download-XXXXXX").string();
            descriptor = mkostemp(path.data(), O_CLOEXEC);
            Check(descriptor >= 0);
        }
        return !error;
    }

    bool Check(bool succeeded) {
        if (!succeeded) error.assign(errno, std::generic_category());
        return succeeded;
    }

    std::filesystem::path destination;
    std::string path;
    int descriptor = -1;
    std::int64_t size = 0;
    std::error_code error;
};

}  // namespace

void CoreWebClient::DownloadFileAsync(std::string url, std::filesystem::path destination,
                                      std::function<void(int)> progress, Completion completion) {
    const auto file = std::make_shared<PartialFile>(std::move(destination));
    auto sink = [file, progress = std::move(progress), reported = std::make_shared<int>(-1)](
                    std::string_view piece, std::optional<std::int64_t> total) {
        if (!file->Append(piece)) return false;
        const int percent = total > 0 ? static_cast<int>(file->Size() * 100 / *total) : 0;
        if (std::exchange(*reported, percent) != percent) progress(percent);
        return true;
    };
    auto completed = [this, file, completion = std::move(completion)](HttpResponse response) {
        if (response.IsSuccess()) file->Commit();
        file->Discard();
        response.body.clear();
        {
            const std::scoped_lock lock(mutex);
            lastResponse = response;
        }
        busy = false;
        completion(response, file->Error());
    };
    busy = true;
    ::Platform::Http::Start({.url = std::move(url), .timeout = {}, .stallTimeout = std::chrono::milliseconds(Timeout)},
                            std::move(completed), cancel, std::move(sink));
}

void CoreWebClient::CancelAsync() {
    if (busy) cancel.request_stop();
}

int CoreWebClient::StatusCode() const {
    const std::scoped_lock lock(mutex);
    return lastResponse.status != 0 ? lastResponse.status : 400;
}

::Platform::HttpHeaders CoreWebClient::ResponseHeaders() const {
    const std::scoped_lock lock(mutex);
    return lastResponse.headers;
}

}  // namespace Nembril
