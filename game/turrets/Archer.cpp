/*
 * Ties the visibility of the model to the shooting cycle in ArrowShooter, and turns the whole
 * object toward the aimed enemy on updates.
 */
#include "game/turrets/Archer.h"

#include "game/utilities/StaticUtilities.h"

namespace Tarnwick {

void Archer::Describe(TypeBuilder<Archer>& type) {
    type.Base<ArrowShooter>().Field("data", &Archer::_data, Required{}).Field("model", &Archer::_model, Required{});
}

void Archer::Activate() {
    // The base call sets the animator's parameter again, so the model has to be visible before it.
    _model->SetActive(true);
    ArrowShooter::Activate();
}

void Archer::Deactivate() {
    _model->SetActive(false);
    ArrowShooter::Deactivate();
}

void Archer::OnUpdate() {
    if (const EnemyBehaviour* enemy = AimedEnemy()) StaticUtilities::LookAt2D(Object(), enemy->Object().Position());
}

}  // namespace Tarnwick
