#pragma once

#include "platform/http/Network.h"

namespace Desktop {

/// The phone's connection. It reaches the promo server under its packaged host name and this computer's own servers,
/// and while it is offline it reaches nothing.
class PhoneNetwork final : public Platform::Network {
public:
    static constexpr std::string_view PromoHost = "promo.tarnwick.test";

    /// `promoAddress` is "host:port", or empty when there is no promo server.
    void Configure(bool online, std::string promoAddress);
    std::optional<std::string> Route(const std::string& host, int port) override;

private:
    std::mutex _mutex;
    bool _online = false;
    std::string _promoAddress;
};

}  // namespace Desktop
