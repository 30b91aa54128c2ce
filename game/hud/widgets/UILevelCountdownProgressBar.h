#pragma once

#include "engine/ui/widgets/Label.h"
#include "game/Game.h"

namespace Tarnwick {

/// The sign over a turret: its level, and the bricks that the next one still needs.
class UILevelCountdownProgressBar final : public Component {
public:
    static void Describe(TypeBuilder<UILevelCountdownProgressBar>& type);

    void SetNewLevel(int level, int resourcesRequired);
    void SetResourceAmount(int resources, bool doBounce);
    /// Says so, and shrinks away.
    void SetMaxed();
    void SetVisibile(bool visible);

private:
    void OnEnable() override;
    void OnStart() override;
    void Bounce(float endScale, float seconds);

    bool _appearOnGameStart = true;
    Ref<SceneObject> _container;
    Ref<Label> _lvlText;
    Ref<Label> _progressText;
    float _bounceAnimationTime = 0.f;
    float _targetBounceScale = 1.f;
    float _startScale = 1.f;
    Tween _bounceTween;
};

}  // namespace Tarnwick
