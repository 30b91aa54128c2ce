#pragma once

#include "foundation/Foundation.h"
#include "sdk/KARVO.h"

namespace HarnodLib {

/// Starts the ads and analytics SDK in its first frame.
class KarvoInitializer final : public Component {
private:
    void OnStart() override { Karvo::KARVO::StartKARVO(); }
};

}  // namespace HarnodLib
