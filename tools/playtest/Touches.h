#pragma once

#include "engine/ui/widgets/Button.h"
#include "game/Game.h"

/// All that a simulated player can do: put a finger on the screen.
namespace Tarnwick::Playtest::Touches {

/// The button of that name that a tap would reach now, or null.
Button* FindButton(std::string_view name);
void Tap(const Button& button);
/// Taps the first of these that can be reached. False when none can.
bool TapAny(std::initializer_list<std::string_view> names);

/// Puts the finger down at one place, moves it to the other and lifts it: how a list is scrolled.
void Drag(Vec2 from, Vec2 to);

/// Drags on the joystick so that the hero runs that way. A zero direction lifts the finger.
void Steer(Vec3 direction);

}  // namespace Tarnwick::Playtest::Touches
