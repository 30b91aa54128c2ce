/*
 * Runs a linear tween from the set time down to 0, reports the remaining fraction at each step and
 * raises the finished event on completion.
 */
#include "game/match/FillTimer.h"

namespace Tarnwick {

FillTimer::FillTimer(float time, std::function<void(float)> timerPercentageChangedFnc)
    : _timerChangedFunction(std::move(timerPercentageChangedFnc)) {
    SetTime(time);
}

void FillTimer::StartCountdown(float startTime) {
    if (startTime > 0.f) SetTime(startTime);
    // Ends a countdown still under way, so that two never report side by side.
    Stop();
    _timerChangedFunction(1.f);
    _time = _startTime;
    _invTotalTime = 1.f / _startTime;
    const auto show = [this](float time) {
        _time = time;
        _timerChangedFunction(Percentage());
    };
    _timerTween = Tweens::Value(this, _startTime, 0.f, _startTime, show).SetEase(Ease::Linear).OnComplete([this] {
        TimerFinishedEvent.Raise();
    });
}

}  // namespace Tarnwick
