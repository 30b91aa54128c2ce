#pragma once

#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace Engine {

enum class TouchPhase { Began, Moved, Ended };

/// The one finger, as the current frame sees it. Positions are in pixels from the screen's bottom left.
struct Finger {
    Vec2 position{0.f};
    bool isDown = false;
    // What it has done since the last frame ended; a quick tap does more than one of these.
    bool began = false;
    bool moved = false;
    bool ended = false;
};

/// A two-axis value that an on-screen control writes and actions are bound to.
struct InputControl {
    Vec2 value{0.f};
    Event<> Changed;
};

/// Touch input. The window, tests and tools all work the finger through the same three calls, in the input phase or
/// between frames; the UI reacts inside the call. Main thread only.
namespace Input {

/// Puts the finger down, lifting it first if it is down already.
void Press(Vec2 position);
/// Does nothing while the finger is up.
void Move(Vec2 position);
/// Does nothing while the finger is up.
void Lift();
inline void Tap(Vec2 position) {
    Press(position);
    Lift();
}

const Finger& GetFinger();
/// Raised for every press, move and lift.
Event<TouchPhase, Vec2>& Touched();

/// The control with that path, which comes into being when it is first named and lasts as long as the runtime.
InputControl& Control(std::string_view path);

}  // namespace Input
}  // namespace Engine
