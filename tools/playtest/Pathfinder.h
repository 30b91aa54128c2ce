#pragma once

#include "engine/navigation/NavMesh.h"
#include "engine/physics/Collider.h"
#include "game/Game.h"

namespace Tarnwick {
class BuildingBridge;
class LevelController;
}  // namespace Tarnwick

namespace Tarnwick::Playtest {

/// Knows where the hero can walk in a level, as its walls fall and rise and its bridges grow.
class Pathfinder {
public:
    explicit Pathfinder(LevelController& level);

    /// Looks again at what may have changed.
    void Refresh();
    const NavMesh& Mesh() const { return *_mesh; }
    /// The shortest way to stand `clearance` short of the object. Something solid is tried from each side, since the
    /// nearest one may be the wrong side of a wall.
    NavPath PathTo(Vec3 from, const SceneObject& object, float clearance) const;

private:
    Ref<LevelController> _level;
    std::vector<Ref<Collider>> _gates;
    std::vector<Ref<BuildingBridge>> _bridges;
    std::vector<int> _state;
    std::optional<NavMesh> _mesh;
};

}  // namespace Tarnwick::Playtest
