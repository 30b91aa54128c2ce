#pragma once

#include "game/buildings/AbstractBuilding.h"

namespace Tarnwick {

class UIAnchorImage;

/// The building whose fall loses the match. A marker on the screen points to it for a while after each hit.
class DefendedTower final : public AbstractBuilding {
public:
    static void Describe(TypeBuilder<DefendedTower>& type);

    bool IsUnderAttack() const { return _warningTimeLeft > 0.f; }

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void OnHealthChanged(int prevHp) override;
    void OnPostDestroyedEvent() override { Object().Destroy(); }
    void ShowWarningFor(float seconds);

    Template<UIAnchorImage> _uiMarkerPrefab;
    float _uiWarningTime = 3.f;

    Ref<SceneObject> _uiMarker;
    float _warningTimeLeft = 0.f;
};

}  // namespace Tarnwick
