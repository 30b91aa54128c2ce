/*
 * Passes on the object of an entering collider if that has the brick tag.
 */
#include "game/bricks/CharacterPickupArea.h"

#include "engine/physics/Collider.h"
#include "game/utilities/Tags.h"

namespace Tarnwick {

void CharacterPickupArea::OnTriggerEnter(Collider& other) {
    if (other.HasTag(Tags::Brick)) PickedUpObjectEvent.Raise(other.Object());
}

}  // namespace Tarnwick
