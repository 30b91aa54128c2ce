#pragma once

#include "game/core/GameManager.h"
#include "game/enemies/EnemyManager.h"
#include "game/enemies/WalkingEnemy.h"
#include "game/levels/LevelController.h"
#include "game/levels/LevelManager.h"
#include "game/player/PlayerController.h"
#include "tests/support/EngineTest.h"

namespace Tarnwick {

/// The shipped player, with the game's managers and HUD, in the middle of a bare yard 30 metres square. An island lies
/// 4 metres beyond its north edge. Every enemy drops three coins.
class ActorTest : public EngineTest {
protected:
    ActorTest();

    /// `settings` are fields of the level's controller, each followed by a comma; `objects` are more children of it.
    void LoadYard(std::string_view settings = "", std::string_view objects = "");

    static GameManager& Game() { return *GameManager::Instance(); }
    static PlayerController& Player() { return Game().Player(); }
    static LevelController& Level() { return *LevelManager::Instance()->CurrentLevel(); }

    static void MovePlayer(Vec3 position) { Player().Movement().TeleportPlayerTo(position); }
    static void GiveBricks(int count);
    static void Steer(Vec2 stick);

    template <class T = SceneObject>
    static T& Spawn(std::string_view name, Vec3 position) {
        return Template<T>(name).Instantiate(position, Quat(), &Level().Object());
    }
    /// An enemy that does nothing but stand there.
    static EnemyBehaviour& Dummy(Vec3 position, std::string_view name = "Zombie");
    /// An enemy on the enemies' tick.
    template <class T>
    static T& Walker(std::string_view name, Vec3 position) {
        T& enemy = Spawn<T>(name, position);
        EnemyManager::Instance()->Object().template Get<CustomUpdateCaller>().AddUpdater(&enemy);
        return enemy;
    }
};

}  // namespace Tarnwick
