#pragma once

#include "engine/ui/Gui.h"
#include "engine/window/Screen.h"

namespace Karvo {

/// An area given in fractions of the screen, from its top left.
inline Engine::Gui::Area ScreenArea(float x, float y, float width, float height) {
    const Engine::Vec2 size = Engine::Screen::Size();
    return {x * size.x, y * size.y, width * size.x, height * size.y};
}

}  // namespace Karvo
