/*
 * Sets up the small level in which the actor tests play. The constructor registers the foundation
 * and game types before it loads the yard, whose content is written in terms of them. LoadYard
 * adds the fixed content, then a TestYard template made from the caller's text, and after both the
 * scene that needs them. The helpers act on the level and player that are current at the time of
 * the call.
 */
#include "tests/game/actors/ActorTest.h"

#include "engine/input/Input.h"
#include "foundation/FoundationTypes.h"
#include "game/GameTypes.h"

namespace Tarnwick {
namespace {

// TestYardData names a TestYard prefab that this text leaves out, because LoadYard writes it anew
// from its arguments. The floor's box is 1 high with its middle at y -0.5, so actors stand at y 0;
// it ends at z 15, and the island begins at 22 - 3 = 19.
constexpr std::string_view Yard = R"(
    PlayerStatsData TestYardStats:
      levelStats:
        - {Hp: 100, SpeedMult: 1, PickupRange: 1.2, CoinChances: [0, 0, 0, 1]}
        - {Hp: 120, SpeedMult: 1.2, PickupRange: 1.5, CoinChances: [0, 0, 0, 1]}

    Template TestBareYard:
      NavMeshSurface: {settings: {walkable: Ground, obstacles: [Scenery, Tower]}}
      LevelController: {spawnPoint: ., collectablesRoot: ., collectablesSpawnPointsRoot: Spots}
      children:
        Floor: {layer: Ground, position: [0, -0.5, 0], BoxCollider: {size: [30, 1, 30]}}
        Island: {layer: Ground, position: [0, -0.5, 22], BoxCollider: {size: [6, 1, 6]}}
        Spots: {children: {Spot: {position: [2, 0, -3], repeat: {count: 7, step: [1.8, 0, 0]}}}}
        KillPlane: {template: KillPlane}

    LevelData TestYardData: {time: 60, levelPrefab: TestYard, brickPrefab: Brick, spawnableEnemiesPrefabs: [Zombie]}
    AllLevelsData TestYards: {allLevels: [TestYardData]}
    LevelCommonData TestYardFurniture:
      {brickPrefab: Brick, turretPrefab: Ballista, vendingMachinePrefab: VendingMachine, specialWeaponPrefab: AxePickup,
       groundBombPrefab: GroundBomb, enemyCorridorPrefab: KillPlane}

    Scene TestYardScene:
      Camera: {position: [0, 15, -10], rotation: [55, 0, 0], Camera: {}}
      Managers:
        children:
          Game:
            Inventory: {uiChannel: HudEvents}
            GameManager:
              {uiChannel: HudEvents, sfxChannel: SfxChannel, statsData: TestYardStats, gameSettings: GameSettings,
               allWeaponsList: [WeaponClub, WeaponSword], allSkinsList: [SkinBuilder, SkinKnight]}
          Levels:
            LevelManager: {commonData: TestYardFurniture, levelsData: TestYards, rootOfLevel: LevelRoot, randomLevelChance: 0}
            CustomUpdateCaller: {updateTickTime: 0.2}
            EnemyManager: {}
            MatchManager: {hudEventsChannel: HudEvents, enemyManager: .}
          Hud: {template: Hud}
      LevelRoot: {}
      CoinPool: {template: CoinPool}
      Player: {template: Player}
)";

}  // namespace

ActorTest::ActorTest() : EngineTest(ShippedContent::Yes) {
    RegisterFoundationTypes();
    RegisterGameTypes();
    LoadYard();
}

void ActorTest::LoadYard(std::string_view settings, std::string_view objects) {
    AddContent(Yard);
    // Doubled braces come out of fmt as single ones, so empty arguments leave valid empty maps.
    AddContent(fmt::format("Template TestYard: {{template: TestBareYard, LevelController: {{{}}}, children: {{{}}}}}",
                           settings, objects));
    Scene::Load("TestYardScene");
    RunFrames(2);
}

void ActorTest::GiveBricks(int count) {
    for (int i = 0; i < count; ++i) Player().GiveBrick(Spawn<Brick>("Brick", Player().Object().Position()));
}

void ActorTest::Steer(Vec2 stick) {
    InputControl& control = Input::Control("Stick");
    control.value = stick;
    // Raised after the value is set, so that a listener reads the new one. The stick keeps it
    // until the next call.
    control.Changed.Raise();
}

EnemyBehaviour& ActorTest::Dummy(Vec3 position, std::string_view name) {
    auto& enemy = Spawn<EnemyBehaviour>(name, position);
    enemy.Object().Get<WalkingEnemy>().SetEnabled(false);
    enemy.Object().Get<NavMeshAgent>().SetEnabled(false);
    return enemy;
}

}  // namespace Tarnwick
