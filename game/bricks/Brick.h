#pragma once

#include "game/bricks/BrickCommonData.h"

namespace Tarnwick {

/// The one thing to build with. It lies on the floor until it is picked up, which happens once and for good, and is
/// then flown to whatever takes it. A new flight replaces the one under way, whose arrival is never reported.
class Brick final : public Component {
public:
    static void Describe(TypeBuilder<Brick>& type);

    const BrickCommonData& Data() const { return *_data; }
    /// Means whatever the brick's present holder wants it to.
    int Id() const { return _id; }
    void AssignId(int assignedId) { _id = assignedId; }
    bool IsPickedUp() const { return _pickedUp; }

    /// Goes onto a stack, `brickNumber` places above its foot.
    void PickUp(SceneObject& carryingParent, int brickNumber);
    void DropToPoint(SceneObject& target, bool autoDestroyOnReach);
    /// Leaves its parent and flies to a place in the world.
    void MoveTo(Vec3 position, Vec3 rotation);
    void Destroy(float delay = 0.f) { Object().Destroy(delay); }

    Event<Brick&> PickedUpEvent;
    Event<Brick&> MovedToTargetEvent;

private:
    void Fly(const Tween& move, const Tween& turn, bool destroyOnArrival);
    void PlaySound(const Ref<AudioInfo>& sound) const;

    Ref<BrickCommonData> _data;
    int _id = -1;
    bool _pickedUp = false;
    Tween _currTweenSequence;
};

}  // namespace Tarnwick
