#pragma once

#include <chrono>
#include <optional>

/// The writing side of `Time`, for the runtime.
namespace Engine::FrameClock {

/// Starts again from 0. With a start, the wall clock is simulated too.
void Reset(std::optional<std::chrono::system_clock::time_point> simulatedStart);
void BeginFrame(double realSeconds);
/// True when another physics step is due, which lasts until the next call.
bool NextPhysicsStep();

}  // namespace Engine::FrameClock
