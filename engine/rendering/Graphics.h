#pragma once

#include <functional>
#include <string>

#include "engine/rendering/Texture.h"
#include "engine/window/Screen.h"

namespace Engine {

enum class GraphicsMode { None, Offscreen, Window };

struct GraphicsOptions {
    GraphicsMode mode = GraphicsMode::None;
    /// A window is made smaller when the display is.
    glm::ivec2 size = Screen::DefaultSize;
    /// False draws only the frames of which a screenshot is asked.
    bool drawsEveryFrame = true;
};

/// Draws the main camera's view and the overlay. Until it is opened the runtime has no graphics; the game behaves the
/// same either way.
namespace Graphics {

/// Call it once, before the first scene. Throws `StartupError` when there is no display or no OpenGL ES 3.0.
void Open(const GraphicsOptions& options);
bool IsOpen();
/// Whether the current frame will be seen. What only makes pictures may skip the others.
bool IsDrawingFrame();

/// Has the next frame drawn and hands over its picture at that frame's end. Throws `std::logic_error` with no graphics.
void RequestScreenshot(std::function<void(const Texture&)> receiver);

/// What the graphics device offers; both are 0 with no graphics.
int MemoryMegabytes();
/// 35 for OpenGL ES 3.0, 45 for 3.1 and 50 for 3.2.
int ShaderLevel();

}  // namespace Graphics
}  // namespace Engine
