#pragma once

#include "game/hud/HudEventsChannel.h"

namespace Tarnwick {

/// Shows a rewarded video and calls back, while the owner lives, once it has been watched. When none can be shown it
/// asks the HUD for its popup; without an ads manager it does nothing.
void OfferVideo(const HudEventsChannel& hud, const std::string& placement, Owner owner,
                std::function<void()> onWatched);

/// Whether buttons that show a rewarded video are worth offering now.
bool CanOfferVideo();

}  // namespace Tarnwick
