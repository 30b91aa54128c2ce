#pragma once

#include "game/Game.h"

namespace Tarnwick {

/// Swells the object to `peak` and lets it fall to `rest`, each in that many seconds.
inline Tween ScaleBounce(SceneObject& object, float peak, float rest, float seconds) {
    return Sequence(object)
        .Append(Tweens::Scale(object, peak, seconds).SetEase(Ease::OutQuad))
        .Append(Tweens::Scale(object, rest, seconds).SetEase(Ease::InQuad));
}

}  // namespace Tarnwick
