/*
 * Chases the player until he is in range, or walks until it touches the area of a standing
 * building, and then blows up. StartAttack only halts it and starts the attack animation; the
 * blast follows when that animation's hit frame reaches OnAttackFrame, which calls Explode. Once
 * triggered, it no longer follows its target.
 */
#include "game/enemies/KamikazeBehavior.h"

#include "engine/physics/Physics.h"
#include "game/buildings/AbstractBuilding.h"
#include "game/core/GameManager.h"
#include "game/player/PlayerController.h"
#include "game/utilities/AnimatorParameters.h"
#include "game/utilities/Tags.h"

namespace Tarnwick {

void KamikazeBehavior::Describe(TypeBuilder<KamikazeBehavior>& type) {
    type.Base<WalkingEnemy>()
        .Field("dangerArea", &KamikazeBehavior::_dangerArea, Required{})
        .Field("explodeMask", &KamikazeBehavior::_explodeMask, Required{})
        .Field("explosionVfxPrefab", &KamikazeBehavior::_explosionVfxPrefab, Required{});
}

void KamikazeBehavior::StartAttack() {
    _triggeredAttack = true;
    StopAgent();
    _animator->SetBool(AnimatorParameters::IsAttacking, true);
    _animator->SetBool(AnimatorParameters::IsMoving, false);
    _dangerArea->SetActive(true);
    // The scale is a width, so a blast radius of 2 gives 4.
    _dangerArea->SetLocalScale(2.f * Behaviour().Data().AttackRadius());
}

void KamikazeBehavior::Explode() {
    const EnemyData& data = Behaviour().Data();
    _dangerArea->SetActive(false);
    // The same radius as the area shown in StartAttack, so the warning matches the blast.
    for (const Collider* hit : Physics::OverlapSphere(Object().Position(), data.AttackRadius(), _explodeMask)) {
        if (hit->HasTag(Tags::PlayerCollider)) {
            GameManager::Instance()->Player().InflictDamage(data.AttackDamage());
        } else if (auto* building = hit->Object().FindInParents<AbstractBuilding>()) {
            building->InflictDamage(data.AttackDamage());
        }
    }
    _explosionVfxPrefab.Instantiate(Object().Position(), Object().Rotation());
    PlayAttackSound();
    // Comes last, since it destroys this object. It drops no coins and leaves out the usual death
    // effect, as the explosion has taken its place, but the death sound still plays.
    Behaviour().Kill(false, false, true);
}

void KamikazeBehavior::CustomUpdate() {
    // On the way to the tower there is no range to check: the attack then starts from
    // OnTriggerEnter.
    if (!_targetingPlayer || _triggeredAttack) return;
    if (IsTargetInAttackRange()) {
        StartAttack();
    } else {
        FollowTarget();
    }
}

void KamikazeBehavior::OnTriggerEnter(Collider& other) {
    const AbstractBuilding* building = AbstractBuilding::OfInteractArea(other);
    if (building && building->IsAlive()) StartAttack();
}

}  // namespace Tarnwick
