#pragma once

#include <functional>
#include <optional>
#include <span>

#include "engine/core/Math.h"

namespace Engine {

/// Takes an agent around members of the crowd who stand in its way. Local avoidance looks only a moment ahead and would
/// leave it stuck behind a row of them, so this picks a side and keeps to it until the way is free.
class Skirting {
public:
    /// Somebody standing, as seen from the agent: nothing may come nearer to `offset` than `clearance`.
    struct Blocker {
        Vec3 offset;
        float clearance;
    };

    bool IsActive() const { return _side != 0; }
    void Stop() { _side = 0; }

    /// The direction to take instead of `heading`; none when that is free. `hasFloor` says whether a step that way
    /// stays on the mesh.
    std::optional<Vec3> Steer(Vec3 heading, std::span<const Blocker> blockers,
                              const std::function<bool(Vec3)>& hasFloor);

private:
    int _side = 0;
};

}  // namespace Engine
