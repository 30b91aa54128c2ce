#pragma once

#include "engine/physics/ColliderIndex.h"
#include "engine/runtime/Module.h"

namespace Engine {

class Dynamics;

/// Keeps up with the enabled colliders, moves the loose bodies and reports trigger contacts. A collider that stands
/// still costs one comparison a step.
class PhysicsWorld final : public Module {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;

    ColliderProxy& Add(Collider& collider);
    void Remove(ColliderProxy& proxy);

    /// The colliders whose bounds may touch these, brought up to date with their objects.
    std::vector<ColliderProxy*> Near(const Bounds& bounds, ColliderKinds kinds);
    /// Brings one proxy up to date with its object.
    void Refresh(ColliderProxy& proxy);
    Dynamics& GetDynamics();
    /// Takes the collider out of the simulation, if it is in it.
    void Freeze(const ColliderProxy& proxy);

    void Run(Phase phase) override;

private:
    struct ContactChange {
        std::uint64_t first;
        std::uint64_t second;
    };
    using Proxies = std::vector<std::unique_ptr<ColliderProxy>>;

    void RefreshAll();
    void Measure(ColliderProxy& proxy);
    void CheckContacts(ColliderProxy& proxy);
    void Report(const std::vector<ContactChange>& changes, bool entered);
    Proxies::iterator Find(std::uint64_t serial);

    Proxies _proxies;
    std::uint64_t _nextSerial = 0;
    ColliderIndex _index;
    std::unique_ptr<Dynamics> _dynamics;
    std::vector<ContactChange> _entries;
    std::vector<ContactChange> _exits;
};

}  // namespace Engine
