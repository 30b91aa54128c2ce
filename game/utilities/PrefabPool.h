#pragma once

#include "foundation/pooling/PrefabPool.h"
#include "game/Game.h"

namespace Tarnwick {

/// The library's pool, with delayed requests. An object that waits in it stays active; only its component is disabled.
class PrefabPool final : public HarnodLib::PrefabPool {
public:
    static void Describe(TypeBuilder<PrefabPool>& type) { type.Base<HarnodLib::PrefabPool>(); }

    void GeneratePrefabDelayed(Vec3 position, Quat rotation, float delay) {
        StartRoutine(GenerateLater(position, rotation, delay));
    }

private:
    void SetInUse(RegenerableBehaviour& poolable, bool inUse) override { poolable.SetEnabled(inUse); }

    Routine GenerateLater(Vec3 position, Quat rotation, float delay) {
        co_await Seconds(delay);
        GeneratePrefab(position, rotation);
    }
};

}  // namespace Tarnwick
