#pragma once

#include "game/bricks/Brick.h"
#include "game/bricks/CharacterPickupArea.h"

namespace Tarnwick {

/// A character with a stack of bricks on its back. The last one picked up is the first to be handed over, and no brick
/// is ever in two stacks.
class BrickCarrier : public Component {
public:
    static void Describe(TypeBuilder<BrickCarrier>& type);

    int BricksCarried() const { return int(_bricksHeld.size()); }
    bool HasBricks() const { return !_bricksHeld.empty(); }

    /// Ignores a brick that somebody has already picked up.
    void GiveBrick(Brick& brick);
    /// Sends the top brick to a point or to a place in the world, and returns it; null when there is none.
    Brick* RetrieveBrick(SceneObject& targetPoint, bool autoDestroyBrick);
    Brick* RetrieveBrick(Vec3 targetPosition, Vec3 targetRotation);
    /// Destroys that many from the top, or all there are.
    void RemoveBricks(int amount);

    /// For every brick that leaves the stack.
    Event<> BrickHandedOverEvent;

protected:
    /// Whether a brick given is taken on the back before it is counted, or after. Either way it goes as many places
    /// above the carry point as the stack then holds, so a player's first brick hangs at the point itself and a
    /// prisoner's one place higher.
    enum class Stacking { PickUpThenCount, CountThenPickUp };

    explicit BrickCarrier(Stacking stacking) : _stacking(stacking) {}

    void OnBrickPickedUp(SceneObject& object);
    /// Null when there is none.
    Brick* TakeTopBrick();
    /// Hangs the stack under the carry point again, after that has been replaced.
    void MoveStackToCarryPoint();

    Ref<CharacterPickupArea> _pickupArea;

private:
    virtual SceneObject& CarryPoint() const = 0;

    const Stacking _stacking;
    std::vector<Ref<Brick>> _bricksHeld;
};

}  // namespace Tarnwick
