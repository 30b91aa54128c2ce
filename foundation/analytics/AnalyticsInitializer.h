#pragma once

#include "foundation/Foundation.h"
#include "platform/sdks/GameAnalyticsSdk.h"

namespace HarnodLib {

/// Starts the game-analytics SDK in its first frame.
class AnalyticsInitializer final : public Component {
private:
    void OnStart() override { Platform::GameAnalyticsSdk::Current()->Initialize(); }
};

}  // namespace HarnodLib
