#pragma once

#include "game/Game.h"

namespace Tarnwick {

/// A countdown in game time that keeps reporting the fraction that remains.
class FillTimer final : public Trackable {
public:
    FillTimer(float time, std::function<void(float)> timerPercentageChangedFnc);

    bool IsGoing() const { return _timerTween.IsActive(); }
    /// From 1 down to 0; 0 before the first countdown.
    float Percentage() const { return _time * _invTotalTime; }
    float InvPercentage() const { return 1.f - Percentage(); }

    void SetTime(float time) { _startTime = std::max(time, 0.00001f); }
    /// Starts afresh. Unless `startTime` is above 0, the time stays as it was set.
    void StartCountdown(float startTime = -1.f);
    void Stop() { _timerTween.Kill(); }
    void Pause() { _timerTween.Pause(); }
    void Resume() { _timerTween.Play(); }

    Event<> TimerFinishedEvent;

private:
    Tween _timerTween;
    float _startTime = 1.f;
    float _time = 0.f;
    float _invTotalTime = 0.f;
    std::function<void(float)> _timerChangedFunction;
};

}  // namespace Tarnwick
