#pragma once

#include "game/turrets/ArrowShooter.h"

namespace Tarnwick {

/// Stands on the tower and shoots as well as its tier allows. It is hidden while it is not activated.
class Archer final : public Component, public ArrowShooter {
public:
    static void Describe(TypeBuilder<Archer>& type);

    void Activate() override;
    void Deactivate() override;
    void SetLevel(int level) { Equip(_data->DataByLevel(level)); }

private:
    void OnCreate() override { SetLevel(0); }
    void OnEnable() override { StartListening(); }
    void OnDisable() override {
        StopListening();
        LeaveTarget();
    }
    void OnUpdate() override;

    Ref<ArcherTurretData> _data;
    Ref<SceneObject> _model;
};

}  // namespace Tarnwick
