#pragma once

#include <vector>

#include "engine/tweens/Tween.h"

namespace Engine {

/// A tween behind its handles. It is a function of time, so that a sequence can play it forwards and backwards.
class TweenState {
public:
    using Apply = std::function<void(float)>;

    struct Child {
        double start;
        std::shared_ptr<TweenState> state;
    };

    /// A new tween, which plays from the coming tween phase on.
    static std::shared_ptr<TweenState> Launch(Lifetime owner);

    bool IsActive() const { return !ended && owner.IsAlive() && secondOwner.IsAlive(); }
    /// With the delay and all loops; infinite for an endless tween.
    double TotalSeconds() const;
    /// Moves a tween that is not part of a sequence to this time, and ends it there if that is its end.
    void PlayTo(double time);

    Lifetime owner;
    Lifetime secondOwner = Lifetime::Endless();
    double seconds = 0;
    double delay = 0;
    double elapsed = 0;
    Ease ease = Ease::OutQuad;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool realTime = false;
    bool paused = false;
    bool ended = false;
    bool isInSequence = false;

    std::function<Apply()> begin;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;
    std::vector<Child> children;
    double lastAppendedAt = 0;

private:
    /// True when this has brought the tween to its end.
    bool Seek(double time);
    void Show(float progress);
    void Rewind();

    Apply _apply;
    double _shownTime = -1;
    double _position = 0;
    std::int64_t _loop = 0;
    bool _completed = false;
};

}  // namespace Engine
