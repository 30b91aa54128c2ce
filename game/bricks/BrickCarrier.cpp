/*
 * Keeps the stack as a vector whose back is the top brick. Bricks come in through `GiveBrick` and
 * leave through `TakeTopBrick`, which both retrievals and the removal share, so that each
 * departure raises the same event.
 */
#include "game/bricks/BrickCarrier.h"

namespace Tarnwick {

void BrickCarrier::Describe(TypeBuilder<BrickCarrier>& type) {
    type.Field("pickupArea", &BrickCarrier::_pickupArea, Required{});
}

void BrickCarrier::GiveBrick(Brick& brick) {
    // One that is taken is on somebody's back already, perhaps this one's: listed here as well, it would be handed
    // over twice.
    if (brick.IsPickedUp()) return;
    // The order decides the height: with two bricks held, counting first gives place 3 and
    // counting afterwards gives place 2.
    if (_stacking == Stacking::CountThenPickUp) _bricksHeld.emplace_back(brick);
    brick.PickUp(CarryPoint(), BricksCarried());
    if (_stacking == Stacking::PickUpThenCount) _bricksHeld.emplace_back(brick);
}

Brick* BrickCarrier::RetrieveBrick(SceneObject& targetPoint, bool autoDestroyBrick) {
    Brick* brick = TakeTopBrick();
    if (brick) brick->DropToPoint(targetPoint, autoDestroyBrick);
    return brick;
}

Brick* BrickCarrier::RetrieveBrick(Vec3 targetPosition, Vec3 targetRotation) {
    Brick* brick = TakeTopBrick();
    if (brick) brick->MoveTo(targetPosition, targetRotation);
    return brick;
}

void BrickCarrier::RemoveBricks(int amount) {
    // Each pass pops an entry, even one that yields no brick, so the loop ends at the latest with
    // an empty stack.
    for (; amount != 0 && HasBricks(); --amount) {
        if (Brick* brick = TakeTopBrick()) brick->Destroy();
    }
}

void BrickCarrier::OnBrickPickedUp(SceneObject& object) {
    if (auto* brick = object.Find<Brick>()) GiveBrick(*brick);
}

Brick* BrickCarrier::TakeTopBrick() {
    if (_bricksHeld.empty()) return nullptr;
    Brick* top = _bricksHeld.back().Get();
    _bricksHeld.pop_back();
    // Raised after the pop, so a listener that asks for the count gets the new one.
    BrickHandedOverEvent.Raise();
    return top;
}

void BrickCarrier::MoveStackToCarryPoint() {
    for (const auto& brick : _bricksHeld) brick->Object().SetParent(&CarryPoint(), false);
}

}  // namespace Tarnwick
