/*
 * Shows a screen marker for a time after each loss of health. Start, hits and frames all set the
 * time through `ShowWarningFor`, so marker and timer agree.
 */
#include "game/buildings/DefendedTower.h"

#include "game/hud/widgets/UIAnchorImage.h"
#include "game/utilities/ScreenMarker.h"

namespace Tarnwick {

void DefendedTower::Describe(TypeBuilder<DefendedTower>& type) {
    type.Base<AbstractBuilding>()
        .Field("uiMarkerPrefab", &DefendedTower::_uiMarkerPrefab)
        .Field("uiWarningTime", &DefendedTower::_uiWarningTime);
}

void DefendedTower::OnStart() {
    AbstractBuilding::OnStart();
    _uiMarker = CreateScreenMarker(_uiMarkerPrefab, Object());
    ShowWarningFor(0.f);
}

void DefendedTower::OnUpdate() {
    // The frame that uses up the time still gets here and hides the marker; later ones do nothing
    // until the next hit.
    if (IsUnderAttack()) ShowWarningFor(_warningTimeLeft - Time::Delta());
}

void DefendedTower::OnDestroy() {
    DestroyScreenMarker(_uiMarker);
}

void DefendedTower::OnHealthChanged(int prevHp) {
    if (_hp < prevHp) ShowWarningFor(_uiWarningTime);
}

void DefendedTower::ShowWarningFor(float seconds) {
    _warningTimeLeft = seconds;
    if (_uiMarker) _uiMarker->SetActive(IsUnderAttack());
}

}  // namespace Tarnwick
