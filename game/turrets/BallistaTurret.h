#pragma once

#include "game/effects/BounceEffector.h"
#include "game/effects/IdleMovementEffector.h"
#include "game/turrets/ArrowShooter.h"
#include "game/turrets/UpgradableTurret.h"

namespace Tarnwick {

/// A turret that does its own shooting. Until its first price is paid it is only a miniature over a mark on the ground;
/// after that it keeps its one model, and only its bar tells its level.
class BallistaTurret final : public UpgradableTurret, public ArrowShooter {
public:
    static void Describe(TypeBuilder<BallistaTurret>& type);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { StopListening(); }
    void OnStart() override;
    void OnUpdate() override;
    void ShowBricksLeft(int bricks) override;
    void OnLevelReached(const ArcherTurretData::LevelData& level) override;
    void BuildTurret();
    Tween Grow(SceneObject& object) const;

    Ref<UILevelCountdownProgressBar> _startProgressBar;
    Ref<SceneObject> _ballistaPivot;
    Ref<SceneObject> _model;
    Ref<SceneObject> _groundUI;
    Ref<IdleMovementEffector> _miniBallistaEffector;
    Ref<BounceEffector> _groundUIBounceEffector;
    float _modelAppearTime = 1.f;
};

}  // namespace Tarnwick
