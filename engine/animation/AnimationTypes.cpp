/*
 * Registers the clip, controller and animator types with the engine.
 */
#include "engine/animation/AnimationTypes.h"

#include "engine/animation/Animator.h"

namespace Engine {

void RegisterAnimationTypes() {
    Types::Register<AnimationClip, AnimatorController, Animator>();
}

}  // namespace Engine
