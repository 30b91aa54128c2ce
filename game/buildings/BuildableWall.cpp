/*
 * Runs a wall on two counters over one row of places: `_activeBricks` for those promised and
 * `_lockedBricks` for those filled. A delivery raises the first in `Expect`, at take-off, and the
 * second in `OnBrickReachedWall`, where health is added too. Damage works the other way: the
 * health hook turns lost health into whole bricks, and `RemoveBricks` lowers both counters.
 * Promises and removals both end in `CheckThreshold`, which switches the repair icon and the
 * weapon obstacle.
 */
#include "game/buildings/BuildableWall.h"

#include "game/bricks/Brick.h"
#include "game/core/GameManager.h"
#include "game/player/PlayerController.h"

namespace Tarnwick {

namespace {

// The ids of the bricks on their way: a phantom only counts towards the price of the next real one.
constexpr int PhantomBrick = 0;
constexpr int RealBrick = 1;

constexpr float DeliveredBrickSeconds = 0.05f;
constexpr float PulseSeconds = 2.f;
constexpr float PulseStartAlpha = 0.75f;
constexpr float PulseMeanAlpha = 0.6f;

}  // namespace

void BuildableWall::Describe(TypeBuilder<BuildableWall>& type) {
    using Self = BuildableWall;
    type.Base<AbstractBuilding>()
        .Field("deficitBricksDestroy", &Self::_deficitBricksDestroy)
        .Field("bricksParent", &Self::_bricksParent, Required{})
        .Field("wallColliderObject", &Self::_wallColliderObject, Required{})
        .Field("weaponObstacleCollider", &Self::_weaponObstacleCollider, Required{})
        .Field("explosionPoint", &Self::_explosionPoint, Required{})
        .Field("explosionForce", &Self::_explosionForce)
        .Field("interactZone", &Self::_interactZone, Required{})
        .Field("takeBrickTickTime", &Self::_takeBrickTickTime)
        .Field("repairSpriteRenderer", &Self::_repairSpriteRenderer, Required{})
        .Field("repairThreshold", &Self::_repairThreshold)
        .Field("bricksForABrickAmount", &Self::_bricksForABrickAmount)
        .Field("startBroken", &Self::_startBroken)
        .Field("startBrokenBricks", &Self::_startBrokenBricks)
        .Field("autoHp", &Self::_autoHp)
        .Field("startHp", &Self::_startHp)
        .Check([](const Self& self) { return self._deficitBricksDestroy >= 1; },
               "deficitBricksDestroy must be at least 1")
        .Check([](const Self& self) { return self._startBrokenBricks >= 0; }, "startBrokenBricks must not be negative");
}

void BuildableWall::GiveBrick(Brick& brick) {
    // A full wall has no place left for it to fly to.
    if (!NeedsRepair()) return brick.Destroy();
    brick.MoveTo(_bricks[_activeBricks]->WallPosition(), Object().EulerAngles());
    // Must follow `MoveTo`, which clears the parent that `Expect` sets.
    Expect(brick, true);
}

void BuildableWall::ClaimBrick() {
    if (!NeedsRepair()) return;
    PlayerController& player = GameManager::Instance()->Player();
    Brick* brick = player.RetrieveBrick(_bricks[_activeBricks]->WallPosition(), Object().EulerAngles());
    if (!brick) return;
    // At a price of 3, the first two bricks are phantoms and the third repairs, after which the
    // count starts again. While the wall has no health, each brick repairs at once.
    const bool repairs = ++_currPhantomBricksCount >= _bricksForABrickAmount || !IsAlive();
    if (repairs) _currPhantomBricksCount = 0;
    Expect(*brick, repairs);
}

void BuildableWall::RemoveBricks(int amount, bool silent) {
    // Stops at the last locked brick, so those still on their way are not touched.
    for (; amount > 0 && _lockedBricks > 0; --amount) {
        // Both counters fall together, which leaves their difference, the bricks in flight, as it
        // was.
        --_activeBricks;
        WallBrick& top = *_bricks[--_lockedBricks];
        if (silent) {
            top.UnlockFromWallAndDisappear();
        } else {
            top.UnlockFromWallAndPush(_explosionForce, _explosionPoint->Position());
        }
        CheckThreshold();
    }
}

void BuildableWall::HideRepairIcon() {
    _repairIconTween.Kill();
    _repairSpriteRenderer->SetEnabled(false);
}

void BuildableWall::OnCreate() {
    for (WallBrick* brick : _bricksParent->FindAllInChildren<WallBrick>(true)) _bricks.emplace_back(brick);
    _activeBricks = _lockedBricks = BricksCount();
    // Replaces the configured maximum: 20 bricks of 4 health make 80. It has to come before the
    // base call, which copies the maximum into the health.
    _maxHealth = BricksCount() * _brickHealth;
    AbstractBuilding::OnCreate();
    HideRepairIcon();
}

void BuildableWall::OnEnable() {
    // Restarting keeps a second entry from running two claiming routines side by side.
    ListenWhileEnabled(_interactZone->PlayerEntered, [this] { RestartRoutine(_takingBricks, TakeBricks()); });
    ListenWhileEnabled(_interactZone->PlayerExited, [this] { _takingBricks.Stop(); });
}

void BuildableWall::OnStart() {
    AbstractBuilding::OnStart();
    // Must come before the removal below, since a brick that is not on the wall ignores being
    // unlocked.
    for (const auto& brick : _bricks) brick->LockOnWall();
    if (!_startBroken) return;
    RemoveBricks(_startBrokenBricks, true);
    // Written directly, because the health hook would knock out bricks for the difference a second
    // time. With 15 bricks of 4 health left, the automatic value is 60.
    _hp = _autoHp ? _brickHealth * _lockedBricks : std::clamp(_startHp, 0, _maxHealth);
    _wallColliderObject->SetActive(IsAlive());
}

void BuildableWall::OnHealthChanged(int prevHp) {
    if (!IsAlive()) {
        RemoveBricks(_lockedBricks, false);
        _wallColliderObject->SetActive(false);
        // Damage left over from before the fall must not count against the rebuilt wall.
        _currDeficitHp = 0;
    } else if (_hp < prevHp) {
        const int deficitHpDestroy = _deficitBricksDestroy * _brickHealth;
        _currDeficitHp += prevHp - _hp;
        // Bricks go in whole groups. With groups of 2 and 4 health a brick, a group is worth 8: a
        // first hit of 5 removes nothing, a second makes 10, which removes 2 bricks and carries 2
        // over.
        RemoveBricks(_currDeficitHp / deficitHpDestroy * _deficitBricksDestroy, false);
        _currDeficitHp %= deficitHpDestroy;
    }
}

Routine BuildableWall::TakeBricks() {
    for (;;) {
        // Claims before it waits, so the first brick is taken as soon as the player enters.
        ClaimBrick();
        co_await Seconds(_takeBrickTickTime);
    }
}

void BuildableWall::Expect(Brick& brick, bool repairs) {
    // Under the wall, so that a brick on its way goes when the level does: one left loose would hang on in the air
    // of the next level.
    brick.Object().SetParent(&Object());
    brick.AssignId(repairs ? RealBrick : PhantomBrick);
    brick.MovedToTargetEvent.Subscribe(this, &BuildableWall::OnBrickReachedWall);
    if (!repairs) return;
    ++_activeBricks;
    CheckThreshold();
}

void BuildableWall::OnBrickReachedWall(Brick& brick) {
    brick.Destroy(DeliveredBrickSeconds);
    if (brick.Id() == PhantomBrick) return;

    const bool wasAlive = IsAlive();
    // Fills the first empty place, which is lower than the one flown to if bricks were knocked out
    // meanwhile.
    _bricks[_lockedBricks++]->LockOnWall();
    // A wall that starts with more health than its bricks carry would otherwise be repaired past its maximum.
    _hp = std::min(_hp + _brickHealth, _maxHealth);
    if (!wasAlive) {
        _wallColliderObject->SetActive(true);
        RebuiltEvent.Raise();
    }
    if (_lockedBricks == _notifyBricksCountReached) {
        // Disarmed before the event, so that a listener can arm the next count from inside its
        // handler.
        _notifyBricksCountReached = -1;
        TargetBricksCountReached.Raise();
    }
}

void BuildableWall::CheckThreshold() {
    const bool isUnder = _activeBricks <= _repairThreshold;
    // Acts only when the threshold is crossed. With a threshold of 3, going from 4 to 3 shows the
    // icon and from 3 to 2 does nothing; a second call would start another pulse over the first.
    if (std::exchange(_bricksUnderThreshold, isUnder) == isUnder) return;
    _weaponObstacleCollider->SetEnabled(!isUnder);
    isUnder ? ShowRepairIcon() : HideRepairIcon();
}

void BuildableWall::ShowRepairIcon() {
    const auto setAlpha = [this](float alpha) {
        _repairSpriteRenderer->SetColor(_repairSpriteRenderer->GetColor().WithAlpha(alpha));
    };
    // The sine is 0 at both ends of the phase, so the alpha is the mean at each seam and the
    // endless loop shows no jump.
    const auto pulse = [setAlpha](float phase) { setAlpha(Lerp(PulseMeanAlpha, 1.f, std::sin(phase))); };
    _repairSpriteRenderer->SetEnabled(true);
    setAlpha(PulseStartAlpha);
    _repairIconTween = Tweens::Value(this, 0.f, 2.f * Pi, PulseSeconds, pulse).SetLoops(Tween::Forever);
}

}  // namespace Tarnwick
