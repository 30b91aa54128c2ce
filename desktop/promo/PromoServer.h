#pragma once

#include <functional>
#include <memory>
#include <string>

namespace Desktop {

/// The cross-promotion server, on this computer's loopback address and with threads of its own. It answers "api/queue"
/// and "api/event", refuses a body that lacks a field with status 400, and serves the ads' tracking links, pages and
/// files. It shares no JSON code with the game's client, so that each checks the other.
class PromoServer {
public:
    struct Request {
        std::string method;
        /// The path with the query.
        std::string target;
        std::string body;
    };
    /// Hears of each request before it is answered, on one of the server's threads.
    using Observer = std::function<void(const Request&)>;

    /// Port 0 takes a free one. Throws `Engine::StartupError` when it cannot be had or the ads' files are missing.
    explicit PromoServer(int port = 0, Observer observer = {});
    ~PromoServer();

    /// "host:port"
    std::string Address() const;

private:
    class Site;

    std::unique_ptr<Site> _site;
};

}  // namespace Desktop
