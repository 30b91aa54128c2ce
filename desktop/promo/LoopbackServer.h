#pragma once

#include <httplib.h>

namespace Desktop {

/// Runs a server on this computer's loopback address for as long as it lives.
class LoopbackServer {
public:
    /// Port 0 takes a free one. Throws `Engine::StartupError` when the port cannot be had.
    explicit LoopbackServer(httplib::Server& server, int port = 0);
    ~LoopbackServer() { _server.stop(); }

    int Port() const { return _port; }
    /// "host:port"
    std::string Address() const;

private:
    httplib::Server& _server;
    int _port;
    std::jthread _thread;
};

}  // namespace Desktop
