#pragma once

#include <deque>

#include "tools/playtest/Pathfinder.h"

namespace Tarnwick::Playtest {

/// Decides where a newcomer runs during a match: to whatever is nearest, with no sense of what matters most. It takes
/// bricks until it feels it has enough, carries them to the nearest thing that wants some, and fights only what comes
/// within arm's length. It sees everything a moment late, and its thumb is never quite true.
class Instinct {
public:
    /// Its whims come from the player's own generator.
    explicit Instinct(RandomGenerator& random) : _random(random) {}

    /// Zero to stand still.
    Vec3 Direction();

private:
    struct Aim {
        Ref<SceneObject> object;
        /// How far short of the object the hero can stand.
        float clearance = 0.f;
        /// Stands still while this holds.
        std::function<bool()> isReached;
    };

    Aim Choose();
    std::optional<Aim> Fight() const;
    std::optional<Aim> Delivery() const;
    std::optional<Aim> PickUp() const;
    /// The aim whose path is shortest, among the few that look nearest.
    std::optional<Aim> Nearest(std::vector<Aim> aims) const;
    Vec3 Steer(const Aim& aim);

    RandomGenerator& _random;
    Ref<LevelController> _level;
    std::optional<Pathfinder> _pathfinder;
    Vec3 _position;
    /// What it has made up its mind to do, and when it will act on it.
    std::deque<std::pair<double, Aim>> _pending;
    Aim _aim;
    /// The bricks it wants before it goes to build; none once it has set out to build.
    int _load = 0;
    /// In degrees: how far its thumb is off the way it means to run.
    float _error = 0.f;
};

}  // namespace Tarnwick::Playtest
