#pragma once

#include "engine/physics/Collider.h"
#include "game/effects/EntryPunch.h"

namespace Tarnwick {

/// Reports the player coming into and going out of its box or sphere trigger. Switching it off counts as going out.
class PlayerInteractionZone final : public Component {
public:
    static void Describe(TypeBuilder<PlayerInteractionZone>& type);

    bool IsPlayerInArea() const { return _isPlayerInArea; }
    Collider& Area() const;
    /// Switches the zone's collider, not this component.
    void SetEnabled(bool enabled);
    /// Looks for the player now, and reports one who is there as entering, even if he never left. It looks in the
    /// collider's own size, at the object's position plus the collider's centre unturned: that is the trigger itself
    /// for a zone that is not scaled and whose centre lies straight above its origin, as those that are looked in do.
    void ScanZoneForPlayer();

    Event<> PlayerEntered;
    Event<> PlayerExited;

private:
    void OnDisable() override { Leave(); }
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void Leave();

    bool _isBox = true;
    bool _hasGraphics = false;
    Ref<SceneObject> _scaleOnEnterTransform;
    Vec3 _scaleOnEnterAmount{0.1f};
    float _scaleOnEnterDuration = 0.4f;

    bool _isPlayerInArea = false;
    EntryPunch _enterScaleTween;
};

}  // namespace Tarnwick
