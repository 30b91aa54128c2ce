/*
 * Builds a bridge by switching on steps that `OnStart` has laid out and hidden. When the player
 * enters the zone, one brick is taken from him and `AddStep` shows the next step, moves the edge
 * on and has the zone look for him again.
 */
#include "game/buildings/BuildingBridge.h"

#include "game/core/GameManager.h"
#include "game/player/PlayerController.h"

namespace Tarnwick {

void BuildingBridge::Describe(TypeBuilder<BuildingBridge>& type) {
    using Self = BuildingBridge;
    type.Field("stepsCount", &Self::_stepsCount)
        .Field("movingEdge", &Self::_movingEdge, Required{})
        .Field("iZone", &Self::_iZone, Required{})
        .Field("stepsParent", &Self::_stepsParent, Required{})
        .Field("firstStep", &Self::_firstStep, Required{})
        .Field("lastStep", &Self::_lastStep, Required{})
        .Field("stepPrefab", &Self::_stepPrefab, Required{})
        .Check([](const Self& self) { return self._stepsCount >= 2; }, "stepsCount must be at least 2");
}

void BuildingBridge::AddStep() {
    if (_bridgeFinished || _steps.empty()) return;
    _steps[_nextStepIndex++]->SetActive(true);
    if (_nextStepIndex == _stepsCount) {
        _bridgeFinished = true;
        _movingEdge->SetActive(false);
        // There is no further step for the edge to move to, and the index is now past the end.
        return;
    }
    _movingEdge->SetPosition(_steps[_nextStepIndex]->Position());
    _iZone->ScanZoneForPlayer();
}

void BuildingBridge::OnEnable() {
    ListenWhileEnabled(_iZone->PlayerEntered, &BuildingBridge::OnPlayerEntered);
}

void BuildingBridge::OnStart() {
    _steps = {_firstStep};
    for (int i = 1; i < _stepsCount - 1; ++i) {
        // With 5 steps, the three between the ends stand at 1/4, 1/2 and 3/4 of the way. With 2,
        // the loop makes none.
        const Vec3 position = Lerp(_firstStep->Position(), _lastStep->Position(), float(i) / float(_stepsCount - 1));
        _steps.emplace_back(_stepPrefab.Instantiate(position, _firstStep->Rotation(), _stepsParent.Get()));
    }
    _steps.push_back(_lastStep);
    _movingEdge->SetPosition(_firstStep->Position());
    for (const auto& step : _steps) step->SetActive(false);
}

void BuildingBridge::OnPlayerEntered() {
    if (_bridgeFinished || _steps.empty()) return;
    // The brick is sent off first, while the index still names its step. The step then shows at
    // once, without waiting for the brick to land.
    if (GameManager::Instance()->Player().RetrieveBrick(*_steps[_nextStepIndex], true)) AddStep();
}

}  // namespace Tarnwick
