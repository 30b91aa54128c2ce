#pragma once

#include <chrono>
#include <cstdint>

/// The time of the current frame, in seconds. Game time follows the time scale; real time does not. Both come from
/// the runtime's clock, which may be simulated, so nothing else should read the system's time.
namespace Engine::Time {

inline constexpr float PhysicsStep = 0.02f;

/// Game time since the last frame; inside a physics step, the step's length.
float Delta();
float RealDelta();
double Now();
double RealNow();
std::uint64_t FrameCount();

float Scale();
/// Takes effect with the next frame. 0 stops game time.
void SetScale(float scale);

/// How far game time has run past the last physics step, as a fraction of a step.
float StepFraction();

/// The date and time of day. Any thread may ask.
std::chrono::system_clock::time_point WallClock();

}  // namespace Engine::Time
