#pragma once

#include "engine/animation/Animator.h"
#include "game/player/CharacterAnimatorProxy.h"

namespace Tarnwick {

/// The parts of a skin that the player uses. Those that its template does not name are found by `FindDefaultRefs`.
class PlayerModelRefs final : public Component {
public:
    static void Describe(TypeBuilder<PlayerModelRefs>& type);

    Engine::Animator& Animator() const { return *_animator; }
    CharacterAnimatorProxy& AnimatorProxy() const { return *_animatorProxy; }
    SceneObject& BrickPoint() const { return *_brickPoint; }

    /// Puts them in this model's hands, placed as they were in the last.
    void MoveItemsToThisModel(SceneObject& weapon, SceneObject& specialWeapon, SceneObject& bottle);
    /// The animator and proxy of its own object, and the descendants "hand_r", "hand_l" and "BrickBasePos".
    void FindDefaultRefs();

private:
    void OnCreate() override { FindDefaultRefs(); }

    Ref<Engine::Animator> _animator;
    Ref<CharacterAnimatorProxy> _animatorProxy;
    Ref<SceneObject> _weaponParent;
    Ref<SceneObject> _bottleParent;
    Ref<SceneObject> _brickPoint;
};

}  // namespace Tarnwick
