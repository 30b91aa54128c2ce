/*
 * Turns button names, list drags and running directions into input for a single finger. Steer
 * leaves the finger down between calls, while Drag lifts it at the end.
 */
#include "tools/playtest/Touches.h"

#include "engine/input/Input.h"
#include "engine/window/Screen.h"

namespace Tarnwick::Playtest::Touches {

Button* FindButton(std::string_view name) {
    for (Button* button : Button::Touchable()) {
        if (button->Object().Name() == name) return button;
    }
    return nullptr;
}

void Tap(const Button& button) {
    Input::Tap(button.ScreenPosition());
}

bool TapAny(std::initializer_list<std::string_view> names) {
    // The search stops at the first button found, so the order of the names is their priority.
    return std::ranges::any_of(names, [](std::string_view name) {
        const Button* button = FindButton(name);
        if (button) Tap(*button);
        return button != nullptr;
    });
}

void Drag(Vec2 from, Vec2 to) {
    Input::Press(from);
    Input::Move(to);
    Input::Lift();
}

void Steer(Vec3 direction) {
    constexpr float dragPixels = 8.f;
    // The ground's x and z become the screen's x and y. Only the direction counts, as its length
    // is normalized to 8 pixels.
    const Vec2 drag = Normalized(Vec2(direction.x, direction.z)) * dragPixels;
    if (drag == Vec2(0.f)) return Input::Lift();
    const Vec2 centre = Vec2(Screen::Size()) * Vec2(0.5f, 0.3f);
    if (!Input::GetFinger().isDown) Input::Press(centre);
    // The drag stays within the stick's radius, so its centre stays where the finger came down.
    Input::Move(centre + drag);
}

}  // namespace Tarnwick::Playtest::Touches
