/*
 * Carries an enemy from full health to its destruction. Damage and outright kills both end in
 * OnDeath, which starts the effects, drops the coins, tells the listeners and destroys the object.
 * Health doubles as the sign of life: it is zero before OnDeath runs, so another blow during the
 * death is ignored. The rise runs beside this as a timed routine, with an optional tween of the
 * graphics.
 */
#include "game/enemies/EnemyBehaviour.h"

#include "engine/physics/Collider.h"
#include "game/core/GameManager.h"
#include "game/enemies/EnemyManager.h"
#include "game/hud/widgets/UIAnchorImage.h"
#include "game/utilities/ScreenMarker.h"
#include "game/utilities/StaticUtilities.h"
#include "game/utilities/Tags.h"

namespace Tarnwick {

namespace {

constexpr float SecondsBetweenCoins = 0.25f;
// It stands on the ground for the rest of its rise time.
constexpr float ElevationShareOfRise = 0.67f;

int DrawCoinCount() {
    return EnemyManager::Instance()->CoinChance().GenerateCoinAmount();
}

}  // namespace

void EnemyBehaviour::Describe(TypeBuilder<EnemyBehaviour>& type) {
    using Self = EnemyBehaviour;
    type.Field("data", &Self::_data, Required{})
        .Field("deathVfxPrefab", &Self::_deathVfxPrefab, Required{})
        .Field("aimPoint", &Self::_aimPoint, Required{})
        .Field("mesh", &Self::_mesh, Required{})
        .Field("markerPrefab", &Self::_markerPrefab);
}

// The collider may sit on a child of the enemy, hence the search through its parents.
EnemyBehaviour* EnemyBehaviour::Of(const Collider& collider) {
    return collider.HasTag(Tags::Enemy) ? collider.Object().FindInParents<EnemyBehaviour>() : nullptr;
}

// The list is taken by value, so erasing from it leaves the caller's own list as it was.
EnemyBehaviour* EnemyBehaviour::NearestAlive(std::vector<Ref<EnemyBehaviour>> enemies, Vec3 position) {
    std::erase_if(enemies, [](const auto& enemy) { return !enemy || !enemy->IsAlive(); });
    return StaticUtilities::FindNearest(enemies, position).Get();
}

void EnemyBehaviour::InflictDamage(int damage) {
    if (!IsAlive()) return;
    _currHp = std::max(0, _currHp - damage);
    ShowHealth();
    if (!IsAlive()) OnDeath(true, true, true);
}

void EnemyBehaviour::Kill(bool spawnCoin, bool doDieEffect, bool doDieSfx) {
    if (!IsAlive()) return;
    _currHp = 0;
    OnDeath(spawnCoin, doDieEffect, doDieSfx);
}

void EnemyBehaviour::MarkRisingFromGround() {
    StartRoutine(Rise());
}

void EnemyBehaviour::DoDefaultRiseElevation(SceneObject& graphics) {
    if (_data->RiseVfxPrefab()) _data->RiseVfxPrefab().Instantiate(Object().Position(), Object().Rotation());
    const Vec3 rest = graphics.LocalPosition();
    // With a rest height of 0, a rise height of 0.5 and a rise time of 2, the graphics start at
    // -0.5 and are back at 0 after 1.34 seconds.
    graphics.SetLocalPosition(rest - Axis::Up * _data->DefaultRiseAnimationHeight());
    _riseTween = Tweens::LocalMoveY(graphics, rest.y, _data->RiseTime() * ElevationShareOfRise);
}

// Makes a draw of its own, apart from the one in DropCoins. A caller that pays out this sum must
// kill with spawnCoin false, or the enemy pays twice. Two coins of value 5 give 10.
int EnemyBehaviour::GetRandomCoinsAmountOnDeath() const {
    return DrawCoinCount() * _data->Common().CoinValue();
}

void EnemyBehaviour::OnCreate() {
    _currHp = _data->Hp();
}

void EnemyBehaviour::OnStart() {
    ShowHealth();
    _marker = CreateScreenMarker(_markerPrefab, Object());
}

void EnemyBehaviour::OnDestroy() {
    // Done here and not in OnDeath, so that the marker also goes when the object is destroyed in
    // another way.
    DestroyScreenMarker(_marker);
}

void EnemyBehaviour::OnDeath(bool spawnCoin, bool doDieEffect, bool doDieSfx) {
    if (doDieEffect) _deathVfxPrefab.Instantiate(Object().Position(), Object().Rotation());
    if (doDieSfx) GameManager::Instance()->PlayDefault3DSound(_data->DeathSfx(), Object().Position());
    if (spawnCoin) DropCoins();
    _riseTween.Kill();
    // Listeners read the enemy's data and search its object, so they must hear of the death before
    // the object is destroyed.
    OnDeathEvent.Raise(*this);
    Object().Destroy();
}

void EnemyBehaviour::DropCoins() {
    const int count = DrawCoinCount();
    const auto pool = _data->Common().coinChannel->Pool().As<PrefabPool>();
    // A scene without a live coin pool loses these coins, never the rest of the death: the enemy must still go.
    if (!pool) return EngineLog::Error("{} drops no coins: the coin channel has no live pool", Object().Name());
    for (int i = 0; i < count; ++i) {
        // Three coins are due after 0, 0.25 and 0.5 seconds.
        pool->GeneratePrefabDelayed(Object().Position(), Quat(), float(i) * SecondsBetweenCoins);
    }
}

void EnemyBehaviour::ShowHealth() {
    // Both numbers are cast, since whole-number division would give 0 for any health below full. 3
    // of 4 gives 0.75.
    if (_data->ChangeColorOnHealth())
        _mesh->SetColor(_data->HealthGradient().Evaluate(float(_currHp) / float(_data->Hp())));
}

Routine EnemyBehaviour::Rise() {
    _isRisingFromGround = true;
    co_await Seconds(_data->RiseTime());
    // Cleared before the event, so that listeners find the enemy already risen.
    _isRisingFromGround = false;
    RisenFromGroundEvent.Raise();
}

}  // namespace Tarnwick
