#pragma once

#include "game/Game.h"

namespace Tarnwick {

/// Counts minutes and seconds of game time down to 0:00. It stops when it or its holder is destroyed.
class SimpleTimer {
public:
    explicit SimpleTimer(Component& holder, std::uint16_t seconds = 0, std::uint16_t minutes = 0);
    SimpleTimer(const SimpleTimer&) = delete;
    SimpleTimer& operator=(const SimpleTimer&) = delete;
    ~SimpleTimer() { StopTimer(); }

    std::uint16_t Seconds() const { return _seconds; }
    std::uint16_t Minutes() const { return _minutes; }
    int TotalSeconds() const { return _minutes * 60 + _seconds; }
    bool IsRunning() const { return _isRunning; }

    void SetTime(std::uint16_t seconds, std::uint16_t minutes);
    /// Nothing while it is running or stands at 0:00.
    void StartTimer();
    void StopTimer();
    void Reset(std::uint16_t seconds, std::uint16_t minutes, bool restartTimer);
    void ResetAndRestart(std::uint16_t seconds, std::uint16_t minutes) { Reset(seconds, minutes, true); }

    Event<SimpleTimer&> TimerChanged;
    Event<> TimerEnded;

private:
    Routine CountDown();

    Ref<Component> _holder;
    std::uint16_t _seconds = 0;
    std::uint16_t _minutes = 0;
    bool _isRunning = false;
    RoutineHandle _countdown;
};

}  // namespace Tarnwick
