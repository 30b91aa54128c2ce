#pragma once

#include "engine/physics/Collider.h"
#include "game/enemies/EnemyBehaviour.h"

namespace Tarnwick {

/// Lists the living enemies inside its sphere, in order of entry. One that dies there drops out without any event, and
/// every enemy that leaves is told of, dead or alive.
class WeaponTriggerArea final : public Component {
public:
    const std::vector<Ref<EnemyBehaviour>>& EnemiesInArea() const { return _enemiesInArea; }
    bool IsEmpty() const { return _enemiesInArea.empty(); }
    EnemyBehaviour* GetNearestToCenter() const;
    SphereCollider& RangeCollider() const { return Object().Get<SphereCollider>(); }

    void Activate() { RangeCollider().SetEnabled(true); }
    /// Forgets the enemies without any event.
    void Deactivate();
    void SetRange(float radius) { RangeCollider().SetRadius(radius); }

    Event<EnemyBehaviour&> FirstEnemyEntered;
    Event<EnemyBehaviour&> EnemyEntered;
    Event<EnemyBehaviour&> EnemyLeft;
    Event<> AreaIsEmpty;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void Forget(EnemyBehaviour& enemy);

    std::vector<Ref<EnemyBehaviour>> _enemiesInArea;
};

}  // namespace Tarnwick
