/*
 * Moves an arrow by a fixed distance in each physics step toward the present aim point of its
 * target, so it follows a moving enemy. Close enough, it deals its damage, then stays hidden and
 * still until its delayed destruction. Shoot has to come before the first step, since an arrow
 * without a target begins its stray flight and schedules its own end.
 */
#include "game/turrets/Arrow.h"

#include "game/core/GameManager.h"

namespace Tarnwick {

namespace {

constexpr float StrayFlightSeconds = 0.5f;

}  // namespace

void Arrow::Describe(TypeBuilder<Arrow>& type) {
    type.Field("impactDistance", &Arrow::_impactDistance)
        .Field("silentDeadTime", &Arrow::_silentDeadTime)
        .Field("mesh", &Arrow::_mesh, Required{})
        .Field("impactVfxPrefab", &Arrow::_impactVfxPrefab, Required{})
        .Field("impactSfx", &Arrow::_impactSfx, Required{});
}

void Arrow::Shoot(EnemyBehaviour& target, float speed, int damage) {
    _target = target;
    _damage = damage;
    _moveDist = speed * Time::PhysicsStep;
    // A step longer than the impact distance could jump back and forth over the aim point. At
    // speed 50 and a step of 0.02 s the arrow moves 1 unit, so a distance of 0.5 is raised to 1.
    _impactDistance = std::max(_impactDistance, _moveDist);
}

void Arrow::DestroyArrow() {
    // Keeps later physics steps from moving the arrow or dealing damage again during the delay.
    _stop = true;
    _mesh->SetActive(false);
    Object().Destroy(_silentDeadTime);
}

void Arrow::OnPhysicsStep() {
    if (_stop) return;
    // Asked at every step rather than told of a death: a target that is taken away without dying tells nobody.
    if (!_target || !_target->IsAlive()) return FlyOn();

    const Vec3 aimPoint = _target->AimPoint().Position();
    const Vec3 direction = Normalized(aimPoint - Object().Position());
    Object().SetPositionAndRotation(Object().Position() + direction * _moveDist, LookRotation(direction));
    if (glm::distance(Object().Position(), aimPoint) <= _impactDistance) Hit(aimPoint);
}

void Arrow::FlyOn() {
    // The exchange lets only the first stray step schedule the destruction.
    if (!std::exchange(_flaggedDestroy, true)) Object().Destroy(StrayFlightSeconds);
    Object().SetPosition(Object().Position() + Object().Forward() * _moveDist);
}

void Arrow::Hit(Vec3 point) {
    _target->InflictDamage(_damage);
    _impactVfxPrefab.Instantiate(point, Object().Rotation());
    GameManager::Instance()->PlayDefault3DSound(_impactSfx, point);
    DestroyArrow();
}

}  // namespace Tarnwick
