#pragma once

#include "game/Game.h"

namespace Tarnwick {

/// The springy jolt with which something greets the player. A new one first finishes the last, so that jolts in quick
/// succession cannot leave the object at another size.
class EntryPunch {
public:
    void Play(SceneObject& object, Vec3 amount, float seconds) {
        _tween.Complete();
        _tween = Tweens::PunchScale(object, amount, seconds, 2, 0.4f);
    }

private:
    Tween _tween;
};

}  // namespace Tarnwick
