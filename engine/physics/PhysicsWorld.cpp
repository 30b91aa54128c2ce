/*
 * Keeps one proxy per enabled collider and, once per physics step, refreshes the proxies, steps
 * the loose bodies, compares contacts and only then calls back. `Measure` copies an object's
 * placement into its proxy and marks its contacts as unchecked, so what stands still is skipped. A
 * contact is noted on both proxies of a pair, and the two lists must be changed together.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/physics/Dynamics.h"

namespace Engine {
namespace {

bool Contains(const std::vector<ColliderProxy*>& proxies, const ColliderProxy* proxy) {
    return std::ranges::find(proxies, proxy) != proxies.end();
}

bool Touch(const ColliderProxy& a, const ColliderProxy& b) {
    return &a.collider->Object() != &b.collider->Object() && a.collider->CanMeet(*b.collider) &&
           // Always asked the same way round, or rounding could make a pair enter and leave in one step.
           (a.serial < b.serial ? a.volume.Overlaps(b.volume) : b.volume.Overlaps(a.volume));
}

}  // namespace

PhysicsWorld::PhysicsWorld() = default;
PhysicsWorld::~PhysicsWorld() = default;

ColliderProxy& PhysicsWorld::Add(Collider& collider) {
    // Serials rise and proxies are appended, so the list stays sorted, as the binary search in
    // Find needs.
    ColliderProxy& proxy = *_proxies.emplace_back(std::make_unique<ColliderProxy>(&collider, _nextSerial++));
    Measure(proxy);
    return proxy;
}

void PhysicsWorld::Remove(ColliderProxy& proxy) {
    for (ColliderProxy* other : proxy.contacts) std::erase(other->contacts, &proxy);
    // Must come before the erase, as a body in the simulation holds a reference to the proxy.
    Freeze(proxy);
    _index.Remove(proxy);
    _proxies.erase(Find(proxy.serial));
}

std::vector<ColliderProxy*> PhysicsWorld::Near(const Bounds& bounds, ColliderKinds kinds) {
    RefreshAll();
    return _index.Near(bounds, kinds);
}

void PhysicsWorld::Refresh(ColliderProxy& proxy) {
    const SceneObject& object = proxy.collider->Object();
    if (!proxy.isStale && proxy.placementVersion == object.PlacementVersion() && proxy.layer == object.GetLayer())
        return;
    Measure(proxy);
    // Comes after Measure, since the simulation rebuilds its body from the new volume.
    if (_dynamics) _dynamics->Displace(proxy);
}

Dynamics& PhysicsWorld::GetDynamics() {
    if (!_dynamics) _dynamics = std::make_unique<Dynamics>();
    return *_dynamics;
}

void PhysicsWorld::Freeze(const ColliderProxy& proxy) {
    if (_dynamics) _dynamics->Forget(proxy);
}

void PhysicsWorld::Run(Phase phase) {
    if (phase != Phase::PhysicsStep) return;
    RefreshAll();
    if (_dynamics && _dynamics->HasLooseBodies()) {
        // Measuring also takes over the object's new placement version. Otherwise the refresh
        // below would take the body's own movement for a change made by the scene, and rebuild the
        // body at each step.
        for (ColliderProxy* moved : _dynamics->Step(_index)) Measure(*moved);
        RefreshAll();  // Their children have moved along.
    }
    for (const auto& proxy : _proxies) {
        if (std::exchange(proxy->hasUncheckedContacts, false)) CheckContacts(*proxy);
    }
    // Callbacks start only after the loop above, so they can enable or disable colliders without
    // disturbing it. Exits go out before entries.
    Report(std::exchange(_exits, {}), false);
    Report(std::exchange(_entries, {}), true);
}

void PhysicsWorld::RefreshAll() {
    for (const auto& proxy : _proxies) Refresh(*proxy);
}

void PhysicsWorld::Measure(ColliderProxy& proxy) {
    const SceneObject& object = proxy.collider->Object();
    proxy.volume = proxy.collider->WorldVolume();
    proxy.layer = object.GetLayer();
    proxy.placementVersion = object.PlacementVersion();
    proxy.isStale = false;
    proxy.hasUncheckedContacts = true;
    _index.Place(proxy);
}

void PhysicsWorld::CheckContacts(ColliderProxy& proxy) {
    // Solids do not report each other, so a solid looks only among the triggers. A trigger may
    // find itself here; Touch drops it, as both sides are the same object.
    auto now = _index.Near(proxy.volume.GetBounds(),
                           proxy.collider->IsTrigger() ? ColliderKinds::All : ColliderKinds::Triggers);
    std::erase_if(now, [&](const ColliderProxy* other) { return !Touch(proxy, *other); });

    for (ColliderProxy* other : proxy.contacts) {
        if (Contains(now, other)) continue;
        std::erase(other->contacts, &proxy);
        _exits.push_back({proxy.serial, other->serial});
    }
    for (ColliderProxy* other : now) {
        if (Contains(proxy.contacts, other)) continue;
        // With the pair noted on the other side too, that proxy's own check in the same step finds
        // nothing new, and the entry is queued once.
        other->contacts.push_back(&proxy);
        _entries.push_back({proxy.serial, other->serial});
    }
    proxy.contacts = std::move(now);
}

void PhysicsWorld::Report(const std::vector<ContactChange>& changes, bool entered) {
    for (const ContactChange& change : changes) {
        const auto first = Find(change.first);
        const auto second = Find(change.second);
        // An earlier callback may have switched either off.
        if (first == _proxies.end() || second == _proxies.end()) continue;
        Collider& a = *(*first)->collider;
        Collider& b = *(*second)->collider;
        Component::SendTrigger(a.Object(), b, entered);
        Component::SendTrigger(b.Object(), a, entered);
    }
}

PhysicsWorld::Proxies::iterator PhysicsWorld::Find(std::uint64_t serial) {
    const auto found = std::ranges::lower_bound(_proxies, serial, {}, [](const auto& proxy) { return proxy->serial; });
    return found != _proxies.end() && (*found)->serial == serial ? found : _proxies.end();
}

}  // namespace Engine
