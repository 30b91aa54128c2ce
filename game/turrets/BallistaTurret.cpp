/*
 * Joins the brick-paid levels of UpgradableTurret with the shooting cycle of ArrowShooter in one
 * component. Before level 0 the bricks are counted on a separate start bar and the shooter is
 * deactivated. Reaching level 0 swaps the miniature and the ground mark for the model, and
 * shooting starts once that has grown. Later levels change the shooter's stats and leave the model
 * alone.
 */
#include "game/turrets/BallistaTurret.h"

#include "game/hud/widgets/UILevelCountdownProgressBar.h"

namespace Tarnwick {

void BallistaTurret::Describe(TypeBuilder<BallistaTurret>& type) {
    using Self = BallistaTurret;
    type.Base<UpgradableTurret>()
        .Base<ArrowShooter>()
        .Field("startProgressBar", &Self::_startProgressBar, Required{})
        .Field("ballistaPivot", &Self::_ballistaPivot, Required{})
        .Field("model", &Self::_model, Required{})
        .Field("groundUI", &Self::_groundUI, Required{})
        .Field("miniBallistaEffector", &Self::_miniBallistaEffector, Required{})
        .Field("groundUIBounceEffector", &Self::_groundUIBounceEffector, Required{})
        .Field("modelAppearTime", &Self::_modelAppearTime);
}

void BallistaTurret::OnCreate() {
    Equip(_data->DataByLevel(0));
    _buildProgressBar->Object().SetActive(false);
}

void BallistaTurret::OnEnable() {
    // This override hides the base's version, which must still run to hook up the interaction
    // zone.
    UpgradableTurret::OnEnable();
    StartListening();
}

void BallistaTurret::OnStart() {
    _startProgressBar->SetResourceAmount(CurrentBrickCost(), false);
    Deactivate();
}

void BallistaTurret::OnUpdate() {
    // AimedEnemy gives null while the shooter is deactivated, so the pivot does not turn before
    // the turret is built.
    if (const EnemyBehaviour* enemy = AimedEnemy()) _ballistaPivot->LookAt(enemy->Object().Position());
}

void BallistaTurret::ShowBricksLeft(int bricks) {
    if (CurrentLevel() >= 0) return UpgradableTurret::ShowBricksLeft(bricks);
    _groundUIBounceEffector->Bounce();
    _startProgressBar->SetResourceAmount(bricks, true);
}

void BallistaTurret::OnLevelReached(const ArcherTurretData::LevelData& level) {
    // The level is raised before this call, so 0 means that the first price has just been paid.
    if (CurrentLevel() == 0) BuildTurret();
    Equip(level);
}

void BallistaTurret::BuildTurret() {
    _groundUIBounceEffector->BounceAndDisappear([groundUI = _groundUI] { groundUI->SetActive(false); });
    // The miniature takes half the time: with _modelAppearTime at 1 it is gone after 0.5 s, while
    // the model needs the full second. The callback holds the miniature itself, so it does not
    // need the turret.
    Tweens::Scale(_miniBallistaEffector->Object(), 0.f, _modelAppearTime * 0.5f)
        .SetEase(Ease::OutBounce)
        .OnComplete([miniature = _miniBallistaEffector] {
            miniature->Stop();
            miniature->Object().SetActive(false);
        });
    Grow(*_model).OnComplete([this] { Activate(); });
    Grow(_buildProgressBar->Object());
    _startProgressBar->Object().SetActive(false);
}

Tween BallistaTurret::Grow(SceneObject& object) const {
    // The scale is read before it is zeroed because it is where the tween must end. Zeroing it
    // before activation keeps the object from showing at full size first.
    const Vec3 scale = object.LocalScale();
    object.SetLocalScale(0.f);
    object.SetActive(true);
    return Tweens::Scale(object, scale, _modelAppearTime).SetEase(Ease::OutBounce).EndWith(this);
}

}  // namespace Tarnwick
