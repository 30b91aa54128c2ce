/*
 * Copies the player's movement and attack state into animator parameters on each update.
 */
#include "game/player/PlayerAnimation.h"

#include "game/utilities/AnimatorParameters.h"

namespace Tarnwick {

void PlayerAnimation::OnCreate() {
    _controller = Object().Get<PlayerController>();
}

void PlayerAnimation::OnUpdate() {
    // Fetched anew each time, because ChangeSkin replaces the model and its animator.
    Animator& animator = _controller->ModelReferences().Animator();
    animator.SetBool(AnimatorParameters::IsMoving, _controller->Movement().IsMoving());
    animator.SetBool(AnimatorParameters::IsAttacking, _controller->IsAttacking());
}

}  // namespace Tarnwick
