/*
 * Lends out copies of one prefab and takes them back. An object moves from `_readyPoolables` to
 * `_deployedPoolables` in `GeneratePrefab`, and back when its `OnDisposedEvent` reaches
 * `OnObjectDisposed`. The pool has no size limit: it makes a new object whenever no ready one is
 * left.
 */
#include "foundation/pooling/PrefabPool.h"

namespace HarnodLib {

void PoolChannel::RegisterPool(PrefabPool& pool) {
    if (_pool) {
        EngineLog::Error("trying to assign pool to pool channel {} but it already has one!", Name());
    } else {
        _pool = pool;
    }
}

void PrefabPool::Describe(TypeBuilder<PrefabPool>& type) {
    type.Field("poolablePrefab", &PrefabPool::_poolablePrefab, Required{})
        .Field("channel", &PrefabPool::_channel)
        .Field("destroyPoolablesWithSelf", &PrefabPool::_destroyPoolablesWithSelf);
}

void PrefabPool::OnCreate() {
    if (_channel) _channel->RegisterPool(*this);
}

void PrefabPool::OnDestroy() {
    // The ready ones are the pool's children and go with it in any case.
    if (!_destroyPoolablesWithSelf) return;
    for (const auto& deployed : _deployedPoolables) {
        if (deployed) deployed->Object().Destroy();
    }
}

RegenerableBehaviour& PrefabPool::GeneratePrefab(Vec3 position, Quat rotation, SceneObject* parent) {
    // An object destroyed elsewhere leaves a null behind. These go first, so that `back()` below
    // yields a live one.
    std::erase(_readyPoolables, nullptr);
    std::erase(_deployedPoolables, nullptr);
    Ref<RegenerableBehaviour> poolable;
    if (_readyPoolables.empty()) {
        poolable = _poolablePrefab.Instantiate(Object());
        // Only for a new object; one that is used again still has its subscription.
        poolable->OnDisposedEvent.Subscribe(this, &PrefabPool::OnObjectDisposed);
    } else {
        poolable = _readyPoolables.back();
        _readyPoolables.pop_back();
        SetInUse(*poolable, true);
    }
    _deployedPoolables.push_back(poolable);
    poolable->Generate(position, rotation, parent);
    return *poolable;
}

void PrefabPool::OnObjectDisposed(RegenerableBehaviour& disposedObject) {
    std::erase(_deployedPoolables, Ref(disposedObject));
    _readyPoolables.emplace_back(disposedObject);
    // Whatever parent it had while deployed, it becomes the pool's child, so that it goes when the
    // pool does.
    disposedObject.Object().SetParent(&Object());
    SetInUse(disposedObject, false);
}

}  // namespace HarnodLib
