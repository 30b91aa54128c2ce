/*
 * Serves scripted answers over HTTP on the loopback address and counts the requests for each path.
 * `On` stores a script, `Serve` and `Cut` build on it, and a single handler looks the script up
 * for GET and POST alike. Handlers run on the server's threads, so a mutex guards scripts and
 * counts.
 */
#pragma once

#include "desktop/promo/LoopbackServer.h"

namespace Desktop {

/// A real server that answers each path as the test says, with 404 otherwise, and remembers what it was asked for.
class ScriptedServer {
public:
    using Script = std::function<void(httplib::Response&)>;

    ScriptedServer() {
        const auto answer = [this](const httplib::Request& request, httplib::Response& response) {
            std::unique_lock lock(_mutex);
            // Counted before the wait below, so a test can see a request whose answer is still
            // held back.
            ++_counts[request.path];
            const Script script = _scripts[request.path];
            // The script runs unlocked because it may call `Count` itself, and a held answer must
            // not block `On` or `Count`.
            lock.unlock();
            _isHeld.wait(true);
            script ? script(response) : void(response.status = 404);
        };
        _server.Get(".*", answer).Post(".*", answer);
        _listening.emplace(_server);
    }
    // A handler still held back would never return, and the server could not finish stopping.
    ~ScriptedServer() { Release(); }

    std::string Address() const { return _listening->Address(); }
    std::string Url(const std::string& path) const { return "http://" + Address() + path; }

    /// These return the path's address.
    std::string On(const std::string& path, Script script) {
        const std::scoped_lock lock(_mutex);
        _scripts[path] = std::move(script);
        return Url(path);
    }
    std::string Serve(const std::string& path, const std::string& body, const char* type = "text/plain",
                      int status = 200) {
        // The body is copied into the script, but of `type` just the pointer, so it should be a
        // literal.
        return On(path, [=](httplib::Response& response) {
            response.status = status;
            response.set_content(body, type);
        });
    }
    /// Sends a tenth of what it announces.
    std::string Cut(const std::string& path) {
        return On(path, [](httplib::Response& response) {
            response.set_content_provider(10, "video/mp4",
                                          [](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                              // Writes one byte of the ten; the next call, at
                                              // offset 1, returns false and breaks off the
                                              // transfer.
                                              return offset == 0 && sink.write("x", 1);
                                          });
        });
    }

    /// Keeps every answer back until `Release`.
    void Hold() { _isHeld = true; }
    void Release() {
        // Cleared before the notification, since a woken handler goes back to waiting if it still
        // reads true.
        _isHeld = false;
        _isHeld.notify_all();
    }

    int Count(const std::string& path) {
        const std::scoped_lock lock(_mutex);
        return _counts[path];
    }

private:
    std::mutex _mutex;
    std::map<std::string, Script> _scripts;
    std::map<std::string, int> _counts;
    std::atomic<bool> _isHeld = false;
    httplib::Server _server;
    // Declared last and so destroyed first, while the server, the scripts and the counts that it
    // uses still exist.
    std::optional<LoopbackServer> _listening;
};

}  // namespace Desktop
