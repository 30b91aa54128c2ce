/*
 * Counts down in a routine that runs on the holder and takes one step per second of waiting. The
 * running flag keeps StartTimer from launching a second routine beside the first.
 */
#include "game/utilities/SimpleTimer.h"

namespace Tarnwick {

SimpleTimer::SimpleTimer(Component& holder, std::uint16_t seconds, std::uint16_t minutes) : _holder(holder) {
    SetTime(seconds, minutes);
}

void SimpleTimer::SetTime(std::uint16_t seconds, std::uint16_t minutes) {
    // Seconds above 59 carry into minutes: 90 seconds and 1 minute become 2:30.
    _seconds = seconds % 60;
    _minutes = static_cast<std::uint16_t>(minutes + seconds / 60);
}

void SimpleTimer::StartTimer() {
    if (_isRunning || TotalSeconds() == 0) return;
    _isRunning = true;
    _countdown = _holder->StartRoutine(CountDown());
}

void SimpleTimer::StopTimer() {
    _isRunning = false;
    _countdown.Stop();
}

void SimpleTimer::Reset(std::uint16_t seconds, std::uint16_t minutes, bool restartTimer) {
    StopTimer();
    SetTime(seconds, minutes);
    if (restartTimer) StartTimer();
}

Routine SimpleTimer::CountDown() {
    do {
        co_await Engine::Seconds(1);
        if (_seconds > 0) {
            --_seconds;
        } else if (_minutes > 0) {
            --_minutes;
            _seconds = 59;
        }
        TimerChanged.Raise(*this);
    } while (TotalSeconds() > 0);
    // Cleared before the event, so a handler may call StartTimer again; a timer already stopped
    // raises no end.
    if (std::exchange(_isRunning, false)) TimerEnded.Raise();
}

}  // namespace Tarnwick
