#include "desktop/promo/LoopbackServer.h"

#include "engine/runtime/Runtime.h"

namespace Desktop {
namespace {

constexpr const char* Host = "127.0.0.1";

}  // namespace

LoopbackServer::LoopbackServer(httplib::Server& server, int port) : _server(server), _port(port) {
    server.set_tcp_nodelay(true).set_keep_alive_max_count(1);
    // The library's own options would let a second server share the port unnoticed.
    server.set_socket_options([](socket_t socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    const bool isBound = port == 0 ? (_port = server.bind_to_any_port(Host)) > 0 : server.bind_to_port(Host, port);
    if (!isBound) throw Engine::StartupError(fmt::format("Cannot listen on {}:{}.", Host, port));

    _thread = std::jthread([&server] { server.listen_after_bind(); });
    // A stop that comes before it runs would be lost.
    while (!server.is_running()) std::this_thread::yield();
}

std::string LoopbackServer::Address() const {
    return fmt::format("{}:{}", Host, _port);
}

}  // namespace Desktop
