#pragma once

#include "sdk/Sdk.h"

namespace Karvo {

/// Tells the device's country as a two-letter code.
class DeviceRegionMechanism final : public Engine::Component {
public:
    static std::string GetDeviceLocalization();
    /// "US" for a code that the SDK's table of markets does not hold.
    static std::string ConvertISO3ToISO2(std::string_view iso3);
};

}  // namespace Karvo
