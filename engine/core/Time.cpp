/*
 * Holds the clock that FrameClock advances and Time reads. BeginFrame adds the real seconds to
 * real time and the scaled ones to game time; NextPhysicsStep is then called until it returns
 * false, so that the steps catch up. Steps are counted and multiplied out, which avoids the drift
 * of a running sum. Only the simulated wall clock is atomic; the other fields have no
 * synchronisation.
 */
#include "engine/core/Time.h"

#include <atomic>

#include "engine/core/FrameClock.h"
#include "engine/core/Math.h"

namespace Engine {
namespace {

using WallTime = std::chrono::system_clock::time_point;

struct Clock {
    double now = 0;
    double realNow = 0;
    double delta = 0;
    double realDelta = 0;
    float scale = 1.f;
    std::uint64_t frames = 0;
    std::uint64_t steps = 0;
    // Makes Delta return the fixed step, until NextPhysicsStep finds no further step due.
    bool inStep = false;
    std::optional<WallTime> simulatedStart;
};

// Initialised at compile time, so static constructors elsewhere can already read it.
constinit Clock frameClock;
/// The epoch while the wall clock is real.
constinit std::atomic<WallTime> simulatedWallClock{WallTime()};

double SteppedTime(std::uint64_t steps) {
    return static_cast<double>(steps) * Time::PhysicsStep;
}

}  // namespace

float Time::Delta() {
    return frameClock.inStep ? PhysicsStep : static_cast<float>(frameClock.delta);
}

float Time::RealDelta() {
    return static_cast<float>(frameClock.realDelta);
}

double Time::Now() {
    return frameClock.now;
}

double Time::RealNow() {
    return frameClock.realNow;
}

std::uint64_t Time::FrameCount() {
    return frameClock.frames;
}

float Time::Scale() {
    return frameClock.scale;
}

void Time::SetScale(float scale) {
    // NaN fails the comparison and so becomes 0, as negative values do.
    frameClock.scale = scale > 0.f ? std::min(scale, 100.f) : 0.f;
}

float Time::StepFraction() {
    // At 0.05 s with 2 steps done, 0.01 of 0.02 s is left over, which gives 0.5. While steps are
    // still owed, the clamp holds the result at 1.
    return Clamp01(static_cast<float>((frameClock.now - SteppedTime(frameClock.steps)) / PhysicsStep));
}

WallTime Time::WallClock() {
    // Read once, so that the value tested is the value returned.
    const WallTime simulated = simulatedWallClock;
    return simulated == WallTime() ? std::chrono::system_clock::now() : simulated;
}

void FrameClock::Reset(std::optional<WallTime> simulatedStart) {
    frameClock = {.simulatedStart = simulatedStart};
    simulatedWallClock = simulatedStart.value_or(WallTime());
}

void FrameClock::BeginFrame(double realSeconds) {
    ++frameClock.frames;
    frameClock.realDelta = realSeconds;
    frameClock.realNow += realSeconds;
    frameClock.delta = realSeconds * frameClock.scale;
    frameClock.now += frameClock.delta;
    if (frameClock.simulatedStart) {
        // Worked out from the start and the total each time, so rounding to clock ticks does not
        // add up.
        simulatedWallClock = *frameClock.simulatedStart +
                             std::chrono::round<WallTime::duration>(std::chrono::duration<double>(frameClock.realNow));
    }
}

bool FrameClock::NextPhysicsStep() {
    // With game time at 0.05 s, the steps ending at 0.02 and 0.04 are due and the one at 0.06 is
    // not. A long frame yields as many steps as fit.
    frameClock.inStep = SteppedTime(frameClock.steps + 1) <= frameClock.now;
    if (frameClock.inStep) ++frameClock.steps;
    return frameClock.inStep;
}

}  // namespace Engine
