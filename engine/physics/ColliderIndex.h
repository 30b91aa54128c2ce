#pragma once

#include <vector>

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include "engine/physics/Collider.h"

namespace Engine {

/// What the physics world knows of one enabled collider.
struct ColliderProxy {
    Collider* collider = nullptr;
    /// Counts up with every enabling. All that physics reports is in this order, never in that of addresses.
    std::uint64_t serial = 0;
    Volume volume;
    Layer layer;
    std::uint32_t placementVersion = 0;
    bool isStale = false;
    bool hasUncheckedContacts = true;
    std::vector<ColliderProxy*> contacts;
    btDbvtNode* leaf = nullptr;
};

enum class ColliderKinds { Solids, Triggers, All };

/// Finds the colliders in a region without looking at the others.
class ColliderIndex {
public:
    /// Adds the proxy, or takes note of its new volume.
    void Place(ColliderProxy& proxy);
    void Remove(ColliderProxy& proxy);
    /// Those whose bounds may touch these, by serial.
    std::vector<ColliderProxy*> Near(const Bounds& bounds, ColliderKinds kinds) const;

private:
    btDbvt& TreeOf(const ColliderProxy& proxy) { return proxy.collider->IsTrigger() ? _triggers : _solids; }

    btDbvt _solids;
    btDbvt _triggers;
};

}  // namespace Engine
