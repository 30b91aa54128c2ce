#pragma once

#include "crosspromo/welm/WelmConfigNode.h"
#include "engine/routines/Task.h"
#include "platform/http/HttpMessage.h"

/// What the waterfall source and the impression reporter share.
namespace Nembril::CrossPromo::Welm {

/// Sent in place of the advertising identifier unless its use has been granted.
inline constexpr const char* DefaultIdfa = "00000000-0000-0000-0000-000000000000";

void WarnOfMissingConsentService();
/// True while the advertising identifier's consent is granted, and without a consent service.
bool MayIdentifyDevice();

/// The device's advertising identifier, or `DefaultIdfa` when it has none to give. None when asking has failed.
Task<std::optional<std::string>> FetchAdvertisingIdentifier();

/// A POST to that path on the configured server. Throws `std::invalid_argument` when that has no usable address.
::Platform::HttpRequest PostTo(const WelmConfigNode& config, std::string_view path, ::Platform::HttpContent body);

}  // namespace Nembril::CrossPromo::Welm
