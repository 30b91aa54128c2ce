#pragma once

#include "game/utilities/PlayerInteractionZone.h"

namespace Tarnwick {

/// Sells a random drink to the player who walks up with enough coins, then needs a while to restock.
class VendingMachine final : public Component {
public:
    static void Describe(TypeBuilder<VendingMachine>& type);

    bool IsDrinkReady() const { return _drinkReady; }

private:
    void OnEnable() override;
    void OnPlayerEntered();
    void RetrieveBottle();
    Routine Restock();

    Ref<PlayerInteractionZone> _iZone;
    float _restoreDrinkTime = 10.f;
    int _coinCost = 2;
    Ref<SceneObject> _popup;
    Ref<SceneObject> _scaleOnEnterTransform;
    Vec3 _scaleOnEnterAmount{0.1f};
    float _scaleOnEnterDuration = 0.4f;

    bool _drinkReady = true;
    EntryPunch _enterTween;
};

}  // namespace Tarnwick
