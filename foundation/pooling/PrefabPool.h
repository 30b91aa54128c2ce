#pragma once

#include "foundation/pooling/RegenerableBehaviour.h"

namespace HarnodLib {

class PrefabPool;

/// The asset through which other objects find a pool. A pool that has been destroyed counts as none.
class PoolChannel final : public DataAsset {
public:
    Ref<PrefabPool> Pool() const { return _pool; }
    /// A second pool is logged as an error, and the first one stays.
    void RegisterPool(PrefabPool& pool);

private:
    Ref<PrefabPool> _pool;
};

/// Hands out copies of a template, and takes back those that are disposed for the next request, last in, first out.
class PrefabPool : public Component {
public:
    static void Describe(TypeBuilder<PrefabPool>& type);

    RegenerableBehaviour& GeneratePrefab(Vec3 position, Quat rotation) {
        return GeneratePrefab(position, rotation, &Object());
    }
    RegenerableBehaviour& GeneratePrefab(Vec3 position, Quat rotation, SceneObject* parent);

private:
    /// How an object is switched off while it waits in the pool, and on again.
    virtual void SetInUse(RegenerableBehaviour& poolable, bool inUse) { poolable.Object().SetActive(inUse); }

    void OnCreate() override;
    void OnDestroy() override;
    void OnObjectDisposed(RegenerableBehaviour& disposedObject);

    Template<RegenerableBehaviour> _poolablePrefab;
    Ref<PoolChannel> _channel;
    bool _destroyPoolablesWithSelf = false;
    std::vector<Ref<RegenerableBehaviour>> _readyPoolables;
    std::vector<Ref<RegenerableBehaviour>> _deployedPoolables;
};

}  // namespace HarnodLib
