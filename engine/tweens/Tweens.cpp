/*
 * Builds each tween on `Custom`, which launches a state with a `begin` function. `begin` runs when
 * the tween starts, reads the value to start from and returns the function that applies progress;
 * so tweens queued in a sequence start from where the earlier ones left the object. The functions
 * for scene objects capture the object by address and rely on it also being the owner, whose
 * lifetime is checked before they run.
 */
#include "engine/tweens/Tweens.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/tweens/TweenState.h"

namespace Engine::Tweens {
namespace {

using VectorGetter = Vec3 (SceneObject::*)() const;
using VectorSetter = void (SceneObject::*)(Vec3);

Tween ToVector(SceneObject& object, VectorGetter get, VectorSetter set, Vec3 to, float seconds) {
    return To(object, std::bind_front(get, &object), std::bind_front(set, &object), to, seconds);
}

Tween ToHeight(SceneObject& object, VectorGetter get, VectorSetter set, float y, float seconds) {
    // Reads x and z afresh at each step, so another tween can move the object sideways meanwhile.
    const auto setHeight = [&object, get, set](float height) {
        const Vec3 position = (object.*get)();
        (object.*set)({position.x, height, position.z});
    };
    return To(object, [&object, get] { return (object.*get)().y; }, setHeight, y, seconds);
}

Tween ToRotation(SceneObject& object, Quat (SceneObject::*get)() const, void (SceneObject::*set)(Quat), Vec3 degrees,
                 float seconds) {
    // The target is fixed when the tween is made, but `from` is read only when it starts.
    return Custom(object, seconds, [&object, get, set, to = FromEuler(degrees)] {
        // `slerp` takes the shorter arc, so a turn of 270 degrees about one axis runs as 90 the
        // other way.
        return [&object, set, to, from = (object.*get)()](float progress) {
            (object.*set)(glm::normalize(glm::slerp(from, to, progress)));
        };
    });
}

int SwingCount(int vibrato, float seconds) {
    // Two swings are the least that leave a point between the resting ends. A vibrato of 10 over
    // 0.5 seconds gives 5.
    return std::clamp(ToInt(static_cast<float>(vibrato) * seconds), 2, 1000);
}

/// The point of a path that eases from each of its points to the next in equal times.
template <class T>
T Along(const std::vector<T>& points, float progress) {
    // Needs at least two points. With 6 points, progress 0.5 is position 2.5: halfway in time from
    // point 2 to point 3.
    const float position = Clamp01(progress) * static_cast<float>(points.size() - 1);
    // At progress 1 the position is the last point, which has no successor; the cap uses the last
    // stretch at its full length instead.
    const std::size_t index = std::min(static_cast<std::size_t>(position), points.size() - 2);
    return Lerp(points[index], points[index + 1], Evaluate(Ease::OutQuad, position - static_cast<float>(index)));
}

}  // namespace

Tween Custom(Owner owner, float seconds, std::function<std::function<void(float)>()> begin) {
    const auto state = TweenState::Launch(owner.lifetime);
    // A negative length becomes 0, and such a tween finishes on its first step after any delay.
    state->seconds = std::max(0.f, seconds);
    state->begin = std::move(begin);
    return Tween(state);
}

Tween Value(Owner owner, float from, float to, float seconds, std::function<void(float)> apply) {
    // The exact comparison delivers `to` itself at the end, free of rounding from `Lerp`.
    return Custom(owner, seconds,
                  [=] { return [=](float progress) { apply(progress == 1.f ? to : Lerp(from, to, progress)); }; });
}

Tween Move(SceneObject& object, Vec3 position, float seconds) {
    return ToVector(object, &SceneObject::Position, &SceneObject::SetPosition, position, seconds);
}

Tween MoveY(SceneObject& object, float y, float seconds) {
    return ToHeight(object, &SceneObject::Position, &SceneObject::SetPosition, y, seconds);
}

Tween LocalMove(SceneObject& object, Vec3 position, float seconds) {
    return ToVector(object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, position, seconds);
}

Tween LocalMoveY(SceneObject& object, float y, float seconds) {
    return ToHeight(object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, y, seconds);
}

Tween Rotate(SceneObject& object, Vec3 degrees, float seconds) {
    return ToRotation(object, &SceneObject::Rotation, &SceneObject::SetRotation, degrees, seconds);
}

Tween LocalRotate(SceneObject& object, Vec3 degrees, float seconds) {
    return ToRotation(object, &SceneObject::LocalRotation, &SceneObject::SetLocalRotation, degrees, seconds);
}

Tween Scale(SceneObject& object, Vec3 scale, float seconds) {
    return ToVector(object, &SceneObject::LocalScale, &SceneObject::SetLocalScale, scale, seconds);
}

Tween Scale(SceneObject& object, float scale, float seconds) {
    return Scale(object, Vec3(scale), seconds);
}

Tween PunchScale(SceneObject& object, Vec3 punch, float seconds, int vibrato, float elasticity) {
    const int swings = SwingCount(vibrato, seconds);
    // The first and last points stay 0, so the scale starts and ends at rest.
    std::vector<float> reach(swings + 1, 0.f);
    for (int swing = 1; swing < swings; ++swing) {
        const float strength = 1.f - static_cast<float>(swing - 1) / static_cast<float>(swings);
        // Five swings with an elasticity of 1 give 0, 1, -0.8, 0.6, -0.4, 0. With an elasticity of
        // 0 the even points are at rest, and the scale never swings to the other side.
        reach[swing] = swing % 2 == 1 ? strength : -strength * Clamp01(elasticity);
    }
    const auto begin = [&object, punch, reach] {
        return [&object, punch, reach, rest = object.LocalScale()](float progress) {
            object.SetLocalScale(rest + punch * Along(reach, progress));
        };
    };
    // `Along` already eases each swing; easing the whole as well would make the swings unequal in
    // time.
    return Custom(object, seconds, begin).SetEase(Ease::Linear);
}

Tween Shake(Owner owner, std::function<Vec2()> get, std::function<void(Vec2)> set, float seconds, float strength,
            int vibrato, float randomness) {
    const int swings = SwingCount(vibrato, seconds);
    // Seeded by the frame number, so shakes made in one frame with equal arguments follow the same
    // path.
    RandomGenerator random(static_cast<std::int64_t>(Time::FrameCount()));
    std::vector<Vec2> offsets(swings + 1, Vec2(0.f));
    float degrees = 180.f;
    for (int swing = 1; swing < swings; ++swing) {
        // Half a turn plus a random part sends each swing roughly opposite to the last. With no
        // randomness the angles are 360, 540, 720, which is right, left, right.
        degrees += 180.f + random.Range(-randomness, randomness);
        const float length = strength * (1.f - static_cast<float>(swing - 1) / static_cast<float>(swings));
        offsets[swing] = Vec2(std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))) * length;
    }
    const auto begin = [get, set, offsets] {
        // The offsets are computed beforehand and only `rest` is read at the start, so every loop
        // repeats the same path.
        return [set, offsets, rest = get()](float progress) { set(rest + Along(offsets, progress)); };
    };
    return Custom(owner, seconds, begin).SetEase(Ease::Linear);
}

}  // namespace Engine::Tweens
