/*
 * Tracks one finger and a set of named controls in a runtime module. Press, Move and Lift update
 * the finger before they raise the event, so handlers that ask for it see the new state. The
 * began, moved and ended flags gather over a frame and are cleared together in the AfterFrame
 * phase.
 */
#include "engine/input/Input.h"

#include "engine/core/EngineLog.h"
#include "engine/runtime/Module.h"

namespace Engine::Input {
namespace {

struct InputState final : Module {
    void Run(Phase phase) override {
        // Position and isDown carry over, so a held finger stays down in the next frame.
        if (phase == Phase::AfterFrame) finger.began = finger.moved = finger.ended = false;
    }

    void Report(TouchPhase phase) const {
        EngineLog::Guard("Input", [&] { touched.Raise(phase, finger.position); });
    }

    Finger finger;
    Event<TouchPhase, Vec2> touched;
    std::map<std::string, InputControl, std::less<>> controls;
};

}  // namespace

void Press(Vec2 position) {
    // A second press reports Ended at the old position before Began at the new one.
    Lift();
    auto& state = ModuleOf<InputState>();
    state.finger.position = position;
    state.finger.isDown = state.finger.began = true;
    state.Report(TouchPhase::Began);
}

void Move(Vec2 position) {
    auto& state = ModuleOf<InputState>();
    // An unchanged position raises no event.
    if (!state.finger.isDown || position == state.finger.position) return;
    state.finger.position = position;
    state.finger.moved = true;
    state.Report(TouchPhase::Moved);
}

void Lift() {
    auto& state = ModuleOf<InputState>();
    if (!state.finger.isDown) return;
    // Cleared before the event, so a handler that calls Lift again does nothing.
    state.finger.isDown = false;
    state.finger.ended = true;
    state.Report(TouchPhase::Ended);
}

const Finger& GetFinger() {
    return ModuleOf<InputState>().finger;
}

Event<TouchPhase, Vec2>& Touched() {
    return ModuleOf<InputState>().touched;
}

InputControl& Control(std::string_view path) {
    // Map entries stay where they are as others are added, so the reference remains valid.
    return ModuleOf<InputState>().controls[std::string(path)];
}

}  // namespace Engine::Input
