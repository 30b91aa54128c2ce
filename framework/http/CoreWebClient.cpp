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
    explicit PartialFile(std::filesystem::path destination) : _destination(std::move(destination)) { Open(); }
    PartialFile(const PartialFile&) = delete;
    PartialFile& operator=(const PartialFile&) = delete;
    ~PartialFile() { Discard(); }

    std::int64_t Size() const { return _size; }
    std::error_code Error() const { return _error; }

    bool Append(std::string_view bytes) {
        while (Open() && !bytes.empty()) {
            const ssize_t written = write(_descriptor, bytes.data(), bytes.size());
            if (!Check(written >= 0 || errno == EINTR) || written < 0) continue;
            bytes.remove_prefix(static_cast<std::size_t>(written));
            _size += written;
        }
        return !_error;
    }

    void Commit() {
        if (Open() && Check(fsync(_descriptor) == 0) && Check(std::rename(_path.c_str(), _destination.c_str()) == 0)) {
            close(std::exchange(_descriptor, -1));
        }
    }

    void Discard() {
        if (_descriptor < 0) return;
        close(std::exchange(_descriptor, -1));
        unlink(_path.c_str());
    }

private:
    bool Open() {
        if (_descriptor < 0 && !_error) {
            _path = (_destination.parent_path() / ".download-XXXXXX").string();
            _descriptor = mkostemp(_path.data(), O_CLOEXEC);
            Check(_descriptor >= 0);
        }
        return !_error;
    }

    bool Check(bool succeeded) {
        if (!succeeded) _error.assign(errno, std::generic_category());
        return succeeded;
    }

    std::filesystem::path _destination;
    std::string _path;
    int _descriptor = -1;
    std::int64_t _size = 0;
    std::error_code _error;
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
            const std::scoped_lock lock(_mutex);
            _response = response;
        }
        _busy = false;
        completion(response, file->Error());
    };
    _busy = true;
    ::Platform::Http::Start({.url = std::move(url), .timeout = {}, .stallTimeout = std::chrono::milliseconds(Timeout)},
                            std::move(completed), _cancel, std::move(sink));
}

void CoreWebClient::CancelAsync() {
    if (_busy) _cancel.request_stop();
}

int CoreWebClient::StatusCode() const {
    const std::scoped_lock lock(_mutex);
    return _response.status != 0 ? _response.status : 400;
}

::Platform::HttpHeaders CoreWebClient::ResponseHeaders() const {
    const std::scoped_lock lock(_mutex);
    return _response.headers;
}

}  // namespace Nembril
