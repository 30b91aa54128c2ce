/*
 * Decides under one lock where a connection goes: nowhere while offline, to the promo address for
 * the promo host whatever the port, and otherwise where the base class routes it.
 */
#include "desktop/device/PhoneNetwork.h"

#include "engine/core/Text.h"

namespace Desktop {

void PhoneNetwork::Configure(bool online, std::string promoAddress) {
    const std::scoped_lock lock(_mutex);
    _online = online;
    _promoAddress = std::move(promoAddress);
}

std::optional<std::string> PhoneNetwork::Route(const std::string& host, int port) {
    const std::scoped_lock lock(_mutex);
    if (!_online) return std::nullopt;
    if (Engine::EqualsIgnoringCase(host, PromoHost) && !_promoAddress.empty()) return _promoAddress;
    return Network::Route(host, port);
}

}  // namespace Desktop
