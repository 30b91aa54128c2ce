#pragma once

#include "engine/core/Math.h"

/// The size of the picture in pixels. Screen positions count from its bottom left. It has a size with no graphics too,
/// so that layout and touches work the same there.
namespace Engine::Screen {

inline constexpr glm::ivec2 DefaultSize{540, 960};

int Width();
int Height();
Vec2 Size();
/// Each side is at least 1. A window sets this to its own size every frame.
void SetSize(int width, int height);

}  // namespace Engine::Screen
