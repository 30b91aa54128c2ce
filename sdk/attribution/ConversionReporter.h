#pragma once

#include "sdk/Sdk.h"

namespace Karvo {

/// Turns revenue into the conversion value of a platform that attributes installations that way. This platform does
/// not, so both reporters take what they are told and raise nothing.
class ConversionReporter {
public:
    static inline std::unique_ptr<ConversionReporter> Instance;

    virtual ~ConversionReporter() = default;

    virtual void UpdateRevenue(float /*lifetimeRevenue*/) {}
    virtual void NotifyPurchase(float /*price*/) {}

    Engine::Event<int> ConversionValueUpdate;
};

class MidCoreConversionReporter final : public ConversionReporter {};

}  // namespace Karvo
