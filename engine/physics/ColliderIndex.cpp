/*
 * Sorts proxies by their bounds into two Bullet trees, one for solids and one for triggers, and
 * walks the trees to find those in a region. The results are candidates: the bounds in a tree may
 * be larger than the volume, so an exact answer needs a test of the volumes.
 */
#include "engine/physics/ColliderIndex.h"

#include "engine/physics/BulletShape.h"

namespace Engine {
namespace {

// What has moved once is given this much room, so that it need not be sorted in again at every step.
constexpr float RoomToMove = 0.2f;

btDbvtVolume ToBullet(const Bounds& bounds) {
    return btDbvtVolume::FromMM(Engine::ToBullet(bounds.min), Engine::ToBullet(bounds.max));
}

void Collect(const btDbvtNode* node, const btDbvtVolume& region, std::vector<ColliderProxy*>& found) {
    if (!node || !Intersect(node->volume, region)) return;
    if (node->isleaf()) return found.push_back(static_cast<ColliderProxy*>(node->data));
    for (const btDbvtNode* child : node->childs) Collect(child, region, found);
}

}  // namespace

void ColliderIndex::Place(ColliderProxy& proxy) {
    btDbvtVolume bounds = ToBullet(proxy.volume.GetBounds());
    if (proxy.leaf) {
        // Bullet leaves the tree alone while the new bounds fit in the leaf's. Otherwise it stores
        // them grown by 0.2 on each side, so a following shift of 0.15 costs no sorting.
        TreeOf(proxy).update(proxy.leaf, bounds, RoomToMove);
    } else {
        proxy.leaf = TreeOf(proxy).insert(bounds, &proxy);
    }
}

void ColliderIndex::Remove(ColliderProxy& proxy) {
    // The trigger flag picks the tree, so it must still be what it was when the leaf was inserted.
    TreeOf(proxy).remove(std::exchange(proxy.leaf, nullptr));
}

std::vector<ColliderProxy*> ColliderIndex::Near(const Bounds& bounds, ColliderKinds kinds) const {
    const btDbvtVolume region = ToBullet(bounds);
    std::vector<ColliderProxy*> found;
    if (kinds != ColliderKinds::Triggers) Collect(_solids.m_root, region, found);
    if (kinds != ColliderKinds::Solids) Collect(_triggers.m_root, region, found);
    std::ranges::sort(found, {}, &ColliderProxy::serial);
    return found;
}

}  // namespace Engine
