/*
 * Runs the match side of a level: bricks and power-ups appear on random free positions until the
 * level is stopped. Spawning starts at once, or after the tutorial phase, and goes on in separate
 * routines. An index leaves _freePositions when an item is placed and returns when the item is
 * picked up; the item's id carries it in between.
 */
#include "foundation/utilities/ListExtensions.h"
#include "game/bricks/Brick.h"
#include "game/levels/LevelController.h"
#include "game/props/Collectable.h"
#include "game/tutorials/AbstractTutorialController.h"

namespace Tarnwick {

void LevelController::StartLevel() {
    if (std::exchange(_isMatchGoing, true)) return;
    if (!_isTutorial) return StartSpawning();
    _isInTutorialPhase = true;
    Object().Get<AbstractTutorialController>().StartTutorial();
}

void LevelController::EndTutorialPhase() {
    if (!std::exchange(_isInTutorialPhase, false)) return;
    // The starting bricks are placed before listeners hear that the phase has ended.
    StartSpawning();
    TutorialPhaseEndedEvent.Raise();
}

void LevelController::StopLevel() {
    // A lesson whose last brick lands after the match is lost must not start a countdown.
    _isMatchGoing = _isInTutorialPhase = false;
    StopAllRoutines();
}

void LevelController::StartSpawning() {
    // The limit on bricks holds here too, so fewer than the starting number may appear.
    for (int i = 0; i < _startingBricksSpawned; ++i) SpawnRandomBrick();
    StartRoutine(SpawnBricks());
    if (!_data->PowerupsPrefabs().empty()) StartRoutine(SpawnPowerups());
}

Routine LevelController::SpawnBricks() {
    for (;;) {
        co_await Seconds(_spawnBrickTick);
        SpawnRandomBrick();
    }
}

Routine LevelController::SpawnPowerups() {
    // The random first wait shifts the whole series: with a tick of 10 and a draw of 4, attempts
    // come at about 4, 14 and 24 seconds.
    co_await Seconds(Random().Range(0.f, _spawnPowerUpTick));
    for (;;) {
        SpawnRandomPowerup();
        co_await Seconds(_spawnPowerUpTick);
    }
}

void LevelController::SpawnRandomBrick() {
    // The size is signed, which keeps the comparison right when the limit is negative.
    if (IsMapFullOfItems() || std::ssize(_bricksOnFloor) >= _maxBricksSpawnable) return;
    const int index = ListExtensions::RandomElement(_freePositions);
    std::erase(_freePositions, index);
    if (!_itemPositions[index]) return;

    const Vec3 lift = Axis::Up * (_data->BrickPrefab().Prototype().Data().height / 2.f);
    Brick& brick = _data->BrickPrefab().Instantiate(
        {.parent = _collectablesRoot.Get(), .position = _itemPositions[index]->Position() + lift});
    brick.AssignId(index);
    brick.PickedUpEvent.Subscribe(this, &LevelController::OnBrickPickedUp);
    _bricksOnFloor.emplace_back(brick);
}

void LevelController::SpawnRandomPowerup() {
    if (IsMapFullOfItems() || std::ssize(_powerupsOnFloor) >= _maxPowerupsSpawnable) return;
    const int index = ListExtensions::RandomElement(_freePositions);
    // The list is copied, so kinds that cannot be spawned now are struck out without touching the
    // level's data. The position is taken only once a kind is accepted; if none is, it stays free.
    for (auto candidates = _data->PowerupsPrefabs(); !candidates.empty();) {
        const auto candidate = candidates.begin() + ListExtensions::RandomIndex(candidates);
        if (!candidate->Prototype().CanBeSpawned()) {
            candidates.erase(candidate);
            continue;
        }
        std::erase(_freePositions, index);
        if (!_itemPositions[index]) return;
        Collectable& powerup =
            candidate->Instantiate({.parent = _collectablesRoot.Get(), .position = _itemPositions[index]->Position()});
        powerup.AssignId(index);
        powerup.PickedUpEvent.Subscribe(this, &LevelController::OnPowerupPickedUp);
        _powerupsOnFloor.emplace_back(powerup);
        return;
    }
}

void LevelController::OnBrickPickedUp(Brick& brick) {
    // The id is the index given at spawning. Unsubscribing keeps a second event from the same
    // brick from listing the position twice, which would let two items share it.
    _freePositions.push_back(brick.Id());
    brick.PickedUpEvent.Unsubscribe(this);
    std::erase(_bricksOnFloor, Ref(brick));
}

void LevelController::OnPowerupPickedUp(Collectable& powerup) {
    _freePositions.push_back(powerup.Id());
    powerup.PickedUpEvent.Unsubscribe(this);
    std::erase(_powerupsOnFloor, Ref(powerup));
}

}  // namespace Tarnwick
