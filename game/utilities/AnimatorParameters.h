#pragma once

#include "engine/animation/AnimatorId.h"

namespace Tarnwick {

/// The parameters that the characters' animator controllers are driven by.
namespace AnimatorParameters {

inline constexpr Engine::AnimatorId IsMoving = "IsMoving";
inline constexpr Engine::AnimatorId IsAttacking = "IsAttacking";
inline constexpr Engine::AnimatorId StartRising = "StartRising";
inline constexpr Engine::AnimatorId DrinkBottle = "DrinkBottle";
inline constexpr Engine::AnimatorId Die = "Die";
inline constexpr Engine::AnimatorId Reset = "Reset";

}  // namespace AnimatorParameters

}  // namespace Tarnwick
