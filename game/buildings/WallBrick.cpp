/*
 * Takes one brick of a wall through its states: locked, flying and gone. `_isOnWall` makes a
 * repeated lock or unlock do nothing, and the `Fly` routine times the flight. Locking, catching
 * and running out of time each stop that routine, and locking puts the same object back in its
 * first pose.
 */
#include "game/buildings/WallBrick.h"

#include "game/bricks/Brick.h"
#include "game/core/GameManager.h"
#include "game/player/PlayerController.h"

namespace Tarnwick {

namespace {

constexpr float MinFlySeconds = 0.75f;
constexpr float PickableDisappearSeconds = 3.25f;
constexpr float ExplosionRadius = 10.f;

}  // namespace

void WallBrick::Describe(TypeBuilder<WallBrick>& type) {
    type.Field("meshRenderer", &WallBrick::_meshRenderer, Required{})
        .Field("iZone", &WallBrick::_iZone, Required{})
        .Field("data", &WallBrick::_data, Required{})
        .Field("rb", &WallBrick::_rb, Required{});
}

void WallBrick::LockOnWall() {
    if (std::exchange(_isOnWall, true)) return;
    _flying.Stop();
    _iZone->SetEnabled(false);
    _rb->SetFrozen(true);
    Object().SetPositionAndRotation(_wallPos, _wallRot);
    _meshRenderer->SetMaterial(_data->defaultMaterial);
    SetPresent(true);
}

void WallBrick::UnlockFromWallAndPush(float explosionForce, Vec3 explosionPoint) {
    if (!std::exchange(_isOnWall, false)) return;
    // Has to come before the push, which would not move a frozen body.
    _rb->SetFrozen(false);
    _rb->AddExplosionForce(explosionForce, explosionPoint, ExplosionRadius);
    RestartRoutine(_flying, Fly());
}

void WallBrick::UnlockFromWallAndDisappear() {
    if (std::exchange(_isOnWall, false)) Disappear();
}

void WallBrick::Disappear() {
    _flying.Stop();
    _iZone->SetEnabled(false);
    SetPresent(false);
}

void WallBrick::OnCreate() {
    // Noted before any push can move the brick, as locking returns it to this pose.
    _wallPos = Object().Position();
    _wallRot = Object().Rotation();
    _iZone->PlayerEntered.Subscribe(this, &WallBrick::OnPlayerEntered);
}

void WallBrick::OnPlayerEntered() {
    if (!_flying.IsRunning()) return;
    // Ends the flight first, so a further entry gives no second brick and the poof effect is not
    // played.
    Disappear();
    GameManager::Instance()->Player().GiveBrick(
        _data->brickPrefab.Instantiate(Object().Position(), Object().Rotation()));
}

Routine WallBrick::Fly() {
    _meshRenderer->SetMaterial(_data->lightMaterial);
    co_await Seconds(MinFlySeconds);
    _iZone->SetEnabled(true);
    _meshRenderer->SetMaterial(_data->defaultMaterial);
    // The catch opens 0.75 seconds after the push and closes 3.25 seconds later, 4 seconds in all.
    co_await Seconds(PickableDisappearSeconds);
    _data->poofVfxPrefab.Instantiate(Object().Position() + _data->vfxPrefabOffset);
    // Comes last because it stops this very routine.
    Disappear();
}

void WallBrick::SetPresent(bool present) {
    _meshRenderer->SetEnabled(present);
    _rb->Object().Get<Collider>().SetEnabled(present);
}

}  // namespace Tarnwick
