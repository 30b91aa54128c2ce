#pragma once

#include "engine/physics/Collider.h"
#include "game/Game.h"

namespace Tarnwick {

/// One place in a randomised level where an enemy corridor may open, and what may then guard it.
class CorridorSpawnPointDefiner final : public Component {
public:
    static void Describe(TypeBuilder<CorridorSpawnPointDefiner>& type) {
        type.Field("corridorSpawnPoint", &CorridorSpawnPointDefiner::CorridorSpawnPoint, Required{})
            .Field("turretPoints", &CorridorSpawnPointDefiner::TurretPoints)
            .Field("bombPoint", &CorridorSpawnPointDefiner::BombPoint)
            .Field("forbiddenAreaNoCorridor", &CorridorSpawnPointDefiner::ForbiddenAreaNoCorridor);
    }

    Ref<SceneObject> CorridorSpawnPoint;
    std::vector<Ref<SceneObject>> TurretPoints;
    Ref<SceneObject> BombPoint;
    /// Closes the place off while it has no corridor.
    Ref<Collider> ForbiddenAreaNoCorridor;
};

}  // namespace Tarnwick
