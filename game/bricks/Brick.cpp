/*
 * Moves a brick by tweens on its own object. A pickup latches a flag, switches the collider off
 * and sends the brick to its place in the stack. Both later flights share `Fly`, which reports the
 * arrival and may then destroy the brick.
 */
#include "game/bricks/Brick.h"

#include "engine/physics/Collider.h"

namespace Tarnwick {

void Brick::Describe(TypeBuilder<Brick>& type) {
    type.Field("data", &Brick::_data, Required{});
}

void Brick::PickUp(SceneObject& carryingParent, int brickNumber) {
    if (std::exchange(_pickedUp, true)) return;
    Object().Get<Collider>().SetEnabled(false);
    Object().SetParent(&carryingParent);

    const float seconds = _data->moveAnimationTime;
    // Relative to the new parent: with an offset of 0.25, brick number 3 comes to rest 0.75 above
    // it.
    const Vec3 place = Axis::Up * _data->offsetHeight * float(brickNumber);
    _currTweenSequence =
        Sequence(this)
            .Append(Tweens::LocalMove(Object(), place, seconds).SetEase(Ease::OutBounce))
            .Join(Tweens::LocalRotate(Object(), _data->offsetAnglesPickUp, seconds).SetEase(Ease::Linear));
    PlaySound(_data->pickupSound);
    PickedUpEvent.Raise(*this);
}

void Brick::DropToPoint(SceneObject& target, bool autoDestroyOnReach) {
    Object().SetParent(&target);
    Fly(Tweens::LocalMove(Object(), Vec3(0.f), _data->moveAnimationTime),
        Tweens::LocalRotate(Object(), _data->offsetAnglesPickUp, _data->moveAnimationTime), autoDestroyOnReach);
}

void Brick::MoveTo(Vec3 position, Vec3 rotation) {
    // The target is a place in the world, so the brick must not go on following its carrier.
    Object().SetParent(nullptr);
    Fly(Tweens::Move(Object(), position, _data->moveAnimationTime),
        Tweens::Rotate(Object(), rotation + _data->offsetAnglesPickUp, _data->moveAnimationTime), false);
}

void Brick::Fly(const Tween& move, const Tween& turn, bool destroyOnArrival) {
    // The pickup hop may still be running, and two sequences would pull the brick to different
    // places.
    _currTweenSequence.Kill();
    _currTweenSequence = Sequence(this).Append(move).Join(turn.SetEase(Ease::Linear)).SetEase(Ease::OutBounce);
    _currTweenSequence.OnComplete([this, destroyOnArrival] {
        PlaySound(_data->dropSound);
        // Raised before the destruction, so that listeners still get a live brick.
        MovedToTargetEvent.Raise(*this);
        if (destroyOnArrival) Destroy();
    });
}

void Brick::PlaySound(const Ref<AudioInfo>& sound) const {
    _data->audioChannel->Play(sound, _data->audioConfig, Vec3(0.f));
}

}  // namespace Tarnwick
