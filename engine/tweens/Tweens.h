#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/tweens/Tween.h"

/// Makes tweens. Those that move a scene object end with it.
namespace Engine::Tweens {

/// The general form: `begin` runs when the tween starts and returns what applies the eased progress.
Tween Custom(Owner owner, float seconds, std::function<std::function<void(float)>()> begin);

/// Runs a number from one value to another.
Tween Value(Owner owner, float from, float to, float seconds, std::function<void(float)> apply);

/// Takes a number, vector or colour from whatever `get` says at the start to `to`.
template <class T, class Getter, class Setter>
Tween To(Owner owner, Getter get, Setter set, T to, float seconds) {
    return Custom(owner, seconds,
                  [=] { return [=, from = T(get())](float progress) { set(Lerp(from, to, progress)); }; });
}

Tween Move(SceneObject& object, Vec3 position, float seconds);
Tween MoveY(SceneObject& object, float y, float seconds);
Tween LocalMove(SceneObject& object, Vec3 position, float seconds);
Tween LocalMoveY(SceneObject& object, float y, float seconds);
/// By the shortest way to these Euler angles.
Tween Rotate(SceneObject& object, Vec3 degrees, float seconds);
Tween LocalRotate(SceneObject& object, Vec3 degrees, float seconds);
Tween Scale(SceneObject& object, Vec3 scale, float seconds);
Tween Scale(SceneObject& object, float scale, float seconds);

/// Adds `punch` to the scale and springs back. `vibrato` is the number of swings a second, and `elasticity`, from
/// 0 to 1, how far each swings past the starting scale.
Tween PunchScale(SceneObject& object, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1.f);

/// Shakes a point about where it starts, `vibrato` times a second, fading out. With a `randomness` of 0 degrees it
/// stays on the x axis.
Tween Shake(Owner owner, std::function<Vec2()> get, std::function<void(Vec2)> set, float seconds, float strength,
            int vibrato = 10, float randomness = 90.f);

// For the runtime.
void Advance();
void KillAll();

}  // namespace Engine::Tweens
