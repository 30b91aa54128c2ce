#pragma once

#include <functional>
#include <memory>

#include "engine/tweens/Ease.h"

namespace Engine {

class TweenState;

enum class LoopType { Restart, Yoyo };

/// Names a running tween, made by a function of `Tweens`. It plays in game time from the coming tween phase on, takes
/// its starting value then, and ends with its owner. Dropping the handle leaves it playing; an empty handle, or that
/// of a tween that has ended, ignores every call.
class Tween {
public:
    static constexpr int Forever = -1;

    Tween() = default;
    explicit Tween(const std::shared_ptr<TweenState>& state) : _state(state) {}

    /// The default is `OutQuad`; for a sequence, `Linear`.
    Tween SetEase(Ease ease) const;
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    Tween SetDelay(float seconds) const;
    /// Plays on while game time stands still.
    Tween UseRealTime() const;
    /// Also ends the tween with this second owner: needed when a callback uses something other than the target.
    Tween EndWith(Owner owner) const;
    Tween OnUpdate(std::function<void()> callback) const;
    Tween OnComplete(std::function<void()> callback) const;

    bool IsActive() const;
    /// Ends it where it is, without the completion callback.
    void Kill() const;
    /// Jumps to its end and calls the completion callback. An endless tween has no end and plays on.
    void Complete() const;
    void Pause() const;
    void Play() const;

protected:
    std::weak_ptr<TweenState> _state;

    friend class Sequence;
};

/// Tweens on one time line, which is itself a tween. Fill it in the frame that makes it.
class Sequence : public Tween {
public:
    explicit Sequence(Owner owner);

    /// After all that is there so far.
    Sequence Append(const Tween& tween) const;
    /// Starting together with the last one appended.
    Sequence Join(const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(std::function<void()> callback) const;
};

}  // namespace Engine
