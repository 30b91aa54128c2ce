/*
 * Runs a mine through a repeating cycle of floating, armed and exploded. Two flags hold the phase:
 * with neither set it waits for the player, _ready means that it waits for an enemy, and _exploded
 * means that it is gone until Respawn. One trigger serves both kinds of touch, so OnTriggerEnter
 * tells them apart by phase and tag.
 */
#include "game/props/GroundBomb.h"

#include "engine/physics/Physics.h"
#include "game/core/GameManager.h"
#include "game/enemies/EnemyBehaviour.h"
#include "game/utilities/StaticUtilities.h"
#include "game/utilities/Tags.h"

namespace Tarnwick {

void GroundBomb::Describe(TypeBuilder<GroundBomb>& type) {
    using Self = GroundBomb;
    type.Field("enemyMask", &Self::_enemyMask, Required{})
        .Field("damage", &Self::_damage, Required{})
        .Field("explosionRadius", &Self::_explosionRadius)
        .Field("respawnTime", &Self::_respawnTime)
        .Field("mineTransform", &Self::_mineTransform, Required{})
        .Field("floatParent", &Self::_floatParent, Required{})
        .Field("triggerCollider", &Self::_triggerCollider, Required{})
        .Field("explosionParticlePrefab", &Self::_explosionParticlePrefab, Required{})
        .Field("blinkPSObject", &Self::_blinkPSObject, Required{})
        .Field("placeMineSfx", &Self::_placeMineSfx, Required{})
        .Field("explodeSfx", &Self::_explodeSfx, Required{});
}

void GroundBomb::OnStart() {
    // Read before the first arming, which resets the mine's local values.
    _landmineRotationOnFloat = _mineTransform->LocalRotation();
    _blinkPSObject->SetActive(false);
}

void GroundBomb::OnTriggerEnter(Collider& other) {
    if (_exploded) return;
    // An enemy at a floating mine changes nothing, nor does the player at an armed one.
    if (!_ready && other.HasTag(Tags::Player)) {
        Arm();
    } else if (_ready && other.HasTag(Tags::Enemy)) {
        Explode();
    }
}

void GroundBomb::Arm() {
    _ready = true;
    // The reset works relative to the new parent, so it must come after this to lay the mine at
    // the bomb's own origin.
    _mineTransform->SetParent(&Object());
    StaticUtilities::ResetLocalValues(*_mineTransform);
    _blinkPSObject->SetActive(true);
    GameManager::Instance()->PlayDefaultSound(_placeMineSfx);
}

void GroundBomb::Explode() {
    _triggerCollider->SetEnabled(false);
    // The phase changes before any damage is dealt, so an entry raised meanwhile is turned away.
    _exploded = true;
    _ready = false;
    for (const Collider* hit : Physics::OverlapSphere(Object().Position(), _explosionRadius, _enemyMask)) {
        // Distance makes no difference: each enemy collider found within the radius brings the
        // full damage.
        if (EnemyBehaviour* enemy = EnemyBehaviour::Of(*hit)) enemy->InflictDamage(_damage);
    }
    _explosionParticlePrefab.Instantiate(Object().Position());
    _mineTransform->SetActive(false);
    // The blinking hangs beside the mine, not under it: left on, it would warn of a mine that is gone until it is back.
    _blinkPSObject->SetActive(false);
    GameManager::Instance()->PlayDefault3DSound(_explodeSfx, Object().Position());
    // The routine belongs to this component, and only the mine and its blinking have been switched
    // off, not the bomb's own object.
    StartRoutine(Respawn());
}

Routine GroundBomb::Respawn() {
    co_await Seconds(_respawnTime);
    // With _ready already false, the player has to arm the mine anew.
    _exploded = false;
    _triggerCollider->SetEnabled(true);
    _mineTransform->SetActive(true);
    _mineTransform->SetParent(_floatParent.Get());
    StaticUtilities::ResetLocalValues(*_mineTransform);
    _mineTransform->SetRotation(_landmineRotationOnFloat);
}

}  // namespace Tarnwick
