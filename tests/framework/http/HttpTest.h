#pragma once

#include <future>

#include <httplib.h>

#include "engine/core/MainThread.h"
#include "engine/core/Text.h"
#include "framework/threads/ThreadUtility.h"
#include "tests/support/EngineTest.h"

namespace Nembril {

/// Runs a server on a free loopback port for as long as it lives.
class Listening {
public:
    explicit Listening(httplib::Server& server) : _server(server), _port(server.bind_to_any_port("127.0.0.1")) {
        server.set_tcp_nodelay(true).set_keep_alive_max_count(1);
        _thread = std::jthread([&server] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
    }
    ~Listening() { _server.stop(); }

    int Port() const { return _port; }

private:
    httplib::Server& _server;
    int _port;
    std::jthread _thread;
};

/// A real server that can answer in every way that a client has to survive.
class HttpTest : public EngineTest {
protected:
    using Request = httplib::Request;
    using Response = httplib::Response;

    HttpTest() {
        std::signal(SIGPIPE, SIG_IGN);
        ThreadUtility::SetMainThreadId();
        _server.Get("/ok", [](const Request&, Response& response) { response.set_content(Body(), "text/plain"); });
        _server.Get("/status/(\\d+)", [](const Request& request, Response& response) {
            response.status = std::stoi(request.matches[1]);
            response.set_content("error page", "text/plain");
        });
        const auto redirect = [](const Request& request, Response& response) {
            response.set_redirect(request.has_param("to") ? request.get_param_value("to") : request.path);
        };
        const auto echo = [](const Request& request, Response& response) {
            response.set_content(
                fmt::format("{} {}|{}|{}|{}|{}", request.method, request.target,
                            request.get_header_value("Content-Type"), request.get_header_value("Authorization"),
                            request.get_header_value("User-Agent"), request.body),
                "application/octet-stream");
        };
        _server.Get("/redirect", redirect).Post("/redirect", redirect).Get("/echo", echo).Post("/echo", echo);
        // The named headers, each as "name: value" on a line of its own, in the order asked for.
        _server.Get("/headers", [](const Request& request, Response& response) {
            std::string heard;
            const std::string names = request.get_param_value("names");
            for (const std::string_view name : Engine::Split(names, ',')) {
                heard += fmt::format("{}: {}\n", name, request.get_header_value(std::string(name)));
            }
            response.set_content(heard, "text/plain");
        });
        ServeInPieces("/cut", [](std::size_t offset) { return offset < 3; });
        ServeInPieces("/slow", [](std::size_t) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            return true;
        });
        ServeInPieces("/stall", [this](std::size_t offset) {
            if (offset == 0) return true;
            stalled.test_and_set();
            stalled.notify_all();
            _ended.wait(false);
            return false;
        });
        _listening.emplace(_server);
    }

    ~HttpTest() override {
        _ended.test_and_set();
        _ended.notify_all();
        runtime.reset();
        ThreadUtility::Reset();
    }

    static std::string Body() { return std::string(100'000, 'b'); }
    int Port() const { return _listening->Port(); }
    /// A path becomes an address on the server; an address stays as it is.
    std::string Url(const std::string& path) const {
        return path.starts_with('/') ? fmt::format("http://127.0.0.1:{}{}", Port(), path) : path;
    }

    /// Waits for every request to end, and then runs what they have queued for the main thread.
    static void Finish() {
        ASSERT_TRUE(BackgroundWork::WaitUntilIdle(std::chrono::seconds(30)));
        ThreadUtility::InvokeAwaitingCallbacks();
    }

    /// A listener that notes its name, with "@pool" unless it runs on the main thread.
    std::function<void()> Note(std::string name) {
        return [this, name] { heard.push_back(ThreadUtility::IsMainThread() ? name : name + "@pool"); };
    }

    std::vector<std::string> heard;
    std::atomic_flag stalled;

private:
    /// Announces ten bytes, and sends them one by one for as long as `goOn` says so.
    void ServeInPieces(const std::string& path, const std::function<bool(std::size_t)>& goOn) {
        _server.Get(path, [goOn](const Request&, Response& response) {
            response.set_content_provider(10, "application/octet-stream",
                                          [goOn](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                              return goOn(offset) && sink.write("x", 1);
                                          });
        });
    }

    std::atomic_flag _ended;
    httplib::Server _server;
    std::optional<Listening> _listening;
};

}  // namespace Nembril
