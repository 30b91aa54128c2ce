/*
 * Keeps the enabled play areas in a shared list and answers with the rectangle of the last one, or
 * the full screen when none is enabled.
 */
#include "game/hud/widgets/PlayArea.h"

#include "engine/scene/EnabledList.h"
#include "engine/ui/layout/Canvas.h"
#include "engine/window/Screen.h"

namespace Tarnwick {

void PlayArea::Describe(TypeBuilder<PlayArea>& type) {
    type.Field("top", &PlayArea::_top).Field("bottom", &PlayArea::_bottom);
}

Box PlayArea::OnScreen() {
    if (const PlayArea* area = EnabledList<PlayArea>::Last()) return area->Rectangle();
    return {Vec2(0.f), Vec2(Screen::Size())};
}

void PlayArea::OnEnable() {
    EnabledList<PlayArea>::Add(this);
}

void PlayArea::OnDisable() {
    EnabledList<PlayArea>::Remove(this);
}

// With 2 pixels to a canvas unit, a `_top` of 100 takes 200 pixels off the upper edge. With no
// canvas above, a unit counts as one pixel.
Box PlayArea::Rectangle() const {
    const Canvas* canvas = Object().FindInParents<Canvas>();
    const float pixels = canvas ? canvas->PixelsPerUnit() : 1.f;
    const Vec2 screen(Screen::Size());
    return {{0.f, _bottom * pixels}, {screen.x, screen.y - _top * pixels}};
}

}  // namespace Tarnwick
