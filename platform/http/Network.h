#pragma once

#include <optional>
#include <string>

#include "platform/Pluggable.h"

namespace Platform {

/// Decides where a request for a host goes. It is asked on worker threads, for every request and every redirect.
/// The stand-in reaches this computer and nothing else.
class Network : public Pluggable<Network> {
public:
    /// The "host:port" to connect to; none when the host cannot be reached.
    virtual std::optional<std::string> Route(const std::string& host, int port) {
        if (host != "localhost" && host != "127.0.0.1" && host != "[::1]") return std::nullopt;
        return host + ':' + std::to_string(port);
    }
};

}  // namespace Platform
