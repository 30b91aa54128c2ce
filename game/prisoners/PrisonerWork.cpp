/*
 * Decides what the prisoner does next and carries out his brick work. DecideAction tries the goals
 * in a fixed order: an enemy in range, a loose brick while he has room, a repair if he carries
 * bricks, and last a hunt or a wait. A walk ends with an event, such as a brick picked up or a
 * repair area entered, or with a timed new decision. Repairing lays one brick at a time and then
 * leads back to DecideAction.
 */
#include "engine/physics/Physics.h"
#include "game/enemies/EnemyManager.h"
#include "game/levels/LevelController.h"
#include "game/levels/LevelManager.h"
#include "game/prisoners/Prisoner.h"
#include "game/utilities/StaticUtilities.h"

namespace Tarnwick {

namespace {

LevelController& Level() {
    return *LevelManager::Instance()->CurrentLevel();
}

}  // namespace

void Prisoner::DecideAction() {
    if (_state == State::Imprisoned) return;
    // While enemies are ignored the search is skipped, so that he can work beside one he failed to
    // hit.
    if (EnemyBehaviour* enemy = _ignoreEnemies ? nullptr : _weaponTriggerArea->GetNearestToCenter()) {
        return SetEnemyTarget(*enemy);
    }
    if (GoForBrick()) return;
    if (HasBricks()) {
        GoRepair();
    } else {
        HuntOrWait();
    }
    _thinkTime = 0.f;
}

void Prisoner::FindTargetBuildingToRepair() {
    std::vector<Ref<AbstractBuilding>> damaged;
    for (const auto& building : Level().Buildings()) {
        if (building && building->NeedsRepair()) damaged.push_back(building);
    }
    _targetBuilding = StaticUtilities::FindNearest(damaged, Object().Position());
}

void Prisoner::OnTriggerEnter(Collider& other) {
    AbstractBuilding* building = AbstractBuilding::OfInteractArea(other);
    // Any damaged building he walks into will do, even if he was on his way to another.
    if (building && building->NeedsRepair() && HasBricks() && _state != State::Imprisoned) StartRepairing(*building);
}

bool Prisoner::GoForBrick() {
    if (BricksCarried() >= _data->TargetMaxCarriedBricks()) return false;
    const Ref<Brick> brick = StaticUtilities::FindNearest(Level().BricksOnFloor(), Object().Position());
    if (!brick) return false;
    // Repeated decisions may choose the same brick. Unsubscribing first keeps it to one
    // subscription, and so to one new decision when it is taken.
    brick->PickedUpEvent.Unsubscribe(this);
    brick->PickedUpEvent.Subscribe(this, &Prisoner::OnTargetBrickPickedUp);
    StartAgent(brick->Object().Position(), 0.f);
    return true;
}

void Prisoner::HuntOrWait() {
    // A live target is taken up again rather than merely kept: one who has stopped to repair a wall on his way to it
    // is no longer attacking, and would otherwise stand at the wall for as long as that enemy lives.
    if (_targetEnemy && _targetEnemy->IsAlive()) return SetEnemyTarget(*_targetEnemy);
    EnemyBehaviour* nearest =
        EnemyBehaviour::NearestAlive(EnemyManager::Instance()->SpawnedEnemies(), Object().Position());
    if (nearest && !_ignoreEnemies) return SetEnemyTarget(*nearest);
    StartAgent(Level().SpawnPoint().Position(), 0.f);
    // The wait ends in DecideAction, which may lead back here, so with nothing to do he asks again
    // about every second by default, sooner than the 5 seconds of walking.
    RestartRoutine(_pendingDecision, DecideLater());
}

void Prisoner::GoRepair() {
    FindTargetBuildingToRepair();
    if (!_targetBuilding) return;
    // Walking about inside its area would raise no entry.
    for (const Collider* collider : Physics::Overlap(Object().Get<Collider>().WorldVolume())) {
        if (AbstractBuilding::OfInteractArea(*collider) == _targetBuilding.Get())
            return StartRepairing(*_targetBuilding);
    }
    // Reaching the area raises OnTriggerEnter, which starts the repair.
    StartAgent(_targetBuilding->Object().Position(), _data->BuildingStoppingDistance());
}

void Prisoner::StartRepairing(AbstractBuilding& building) {
    // Time left over from walking would count as laying time: 2 seconds are twenty intervals of
    // 0.1, and a brick would go on every frame.
    _thinkTime = 0.f;
    SwitchState(State::Repairing);
    _targetBuilding = building;
    StopAgent();
    ShowMovement();
}

void Prisoner::UpdateRepairing() {
    if (!HasThoughtFor(_data->DropBrickTime())) return;
    // The building is asked first, so that no brick leaves the stack without a place to go. A null
    // means that the wall is whole or gone, or the stack is empty.
    if (Brick* brick = _targetBuilding && _targetBuilding->NeedsRepair() ? TakeTopBrick() : nullptr) {
        return _targetBuilding->GiveBrick(*brick);
    }
    _thinkTime = 0.f;
    MoveOn();
}

Routine Prisoner::DecideLater() {
    co_await Seconds(_data->WaitTimeOnNoActions());
    DecideAction();
}

}  // namespace Tarnwick
