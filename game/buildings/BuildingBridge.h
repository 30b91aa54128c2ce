#pragma once

#include "game/utilities/PlayerInteractionZone.h"

namespace Tarnwick {

/// Spans a gap one step for each brick, while the player stands at its growing edge. It never loses a step.
class BuildingBridge final : public Component {
public:
    static void Describe(TypeBuilder<BuildingBridge>& type);

    int StepsLeft() const { return _stepsCount - _nextStepIndex; }
    bool IsFinished() const { return _bridgeFinished; }
    PlayerInteractionZone& InteractZone() const { return *_iZone; }

    /// Nothing before its first frame and once it is finished.
    void AddStep();

private:
    void OnEnable() override;
    void OnStart() override;
    void OnPlayerEntered();

    int _stepsCount = 2;
    Ref<SceneObject> _movingEdge;
    Ref<PlayerInteractionZone> _iZone;
    Ref<SceneObject> _stepsParent;
    Ref<SceneObject> _firstStep;
    Ref<SceneObject> _lastStep;
    Template<> _stepPrefab;

    std::vector<Ref<SceneObject>> _steps;
    int _nextStepIndex = 0;
    bool _bridgeFinished = false;
};

}  // namespace Tarnwick
