/*
 * Gathers the parts of a skin that the player needs and moves his items into its hands. References
 * set by the template are kept, and the rest are looked up by component type or by object name
 * when the component is created. The names must therefore match the model's joints.
 */
#include "game/player/PlayerModelRefs.h"

#include "game/utilities/StaticUtilities.h"

namespace Tarnwick {

void PlayerModelRefs::Describe(TypeBuilder<PlayerModelRefs>& type) {
    // After the renderer has made the model's joints.
    type.CallbackOrder(1)
        .Field("animator", &PlayerModelRefs::_animator)
        .Field("animatorProxy", &PlayerModelRefs::_animatorProxy)
        .Field("weaponParent", &PlayerModelRefs::_weaponParent)
        .Field("bottleParent", &PlayerModelRefs::_bottleParent)
        .Field("brickPoint", &PlayerModelRefs::_brickPoint);
}

void PlayerModelRefs::MoveItemsToThisModel(SceneObject& weapon, SceneObject& specialWeapon, SceneObject& bottle) {
    // Both weapons share one parent, so what is in his hand depends on which object is active.
    StaticUtilities::MoveToParentKeepLocalState(weapon, *_weaponParent, false);
    StaticUtilities::MoveToParentKeepLocalState(specialWeapon, *_weaponParent, false);
    StaticUtilities::MoveToParentKeepLocalState(bottle, *_bottleParent, false);
}

void PlayerModelRefs::FindDefaultRefs() {
    // A reference that is already set is skipped, so a second call only fills gaps.
    if (!_animator) _animator = Object().Find<Engine::Animator>();
    if (!_animatorProxy) _animatorProxy = Object().Find<CharacterAnimatorProxy>();
    if (!_weaponParent) _weaponParent = Object().FindDescendant("hand_r");
    if (!_bottleParent) _bottleParent = Object().FindDescendant("hand_l");
    if (!_brickPoint) _brickPoint = Object().FindDescendant("BrickBasePos");
}

}  // namespace Tarnwick
