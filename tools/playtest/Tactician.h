#pragma once

#include "tools/playtest/Pathfinder.h"

namespace Tarnwick {
class EnemyBehaviour;
class PlayerInteractionZone;
}  // namespace Tarnwick

namespace Tarnwick::Playtest {

/// Decides where the hero should run during a match. Everything worth doing is a goal with a value, and the goal that
/// is worth most for its distance wins, unless there is something to run from.
class Tactician {
public:
    /// Zero to stand still.
    Vec3 Direction();

private:
    struct Goal {
        Ref<SceneObject> object;
        float value;
        /// How far short of the object the hero can stand.
        float clearance = 0.f;
        bool isReached = false;
    };

    void AddFights();
    void AddPickUps();
    void AddDeliveries();
    void AddDelivery(PlayerInteractionZone& zone, int bricksNeeded, float value, float clearance);
    std::optional<Vec3> Escape() const;

    Ref<LevelController> _level;
    std::optional<Pathfinder> _pathfinder;
    Vec3 _position;
    std::vector<EnemyBehaviour*> _enemies;
    std::vector<Goal> _goals;
    Ref<SceneObject> _lastGoal;
};

}  // namespace Tarnwick::Playtest
