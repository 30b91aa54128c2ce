#pragma once

#include "game/Game.h"

namespace Tarnwick {

/// Reports the bricks that come within a carrier's reach.
class CharacterPickupArea final : public Component {
public:
    void SetRange(float range) { Object().SetLocalScale(range); }

    Event<SceneObject&> PickedUpObjectEvent;

private:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace Tarnwick
