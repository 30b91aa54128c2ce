#pragma once

#include "engine/types/TypeBuilder.h"

namespace Engine {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutCubic, InOutSine, InBack, OutBack, InBounce, OutBounce };

void Describe(TypeBuilder<Ease>& type);

/// Maps 0 to 0 and 1 to 1. The back eases leave that range on the way.
float Evaluate(Ease ease, float progress);

}  // namespace Engine
