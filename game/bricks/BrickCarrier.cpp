#include "game/bricks/BrickCarrier.h"

namespace Tarnwick {

void BrickCarrier::Describe(TypeBuilder<BrickCarrier>& type) {
    type.Field("pickupArea", &BrickCarrier::_pickupArea, Required{});
}

void BrickCarrier::GiveBrick(Brick& brick) {
    if (brick.IsPickedUp()) return;
    const int place = _lowestPlace + BricksCarried();
    // Counted first, since those who hear of the pick-up may ask how many there are.
    _bricksHeld.emplace_back(brick);
    brick.PickUp(CarryPoint(), place);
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
    BrickHandedOverEvent.Raise();
    return top;
}

void BrickCarrier::MoveStackToCarryPoint() {
    for (const auto& brick : _bricksHeld) brick->Object().SetParent(&CarryPoint(), false);
}

}  // namespace Tarnwick
