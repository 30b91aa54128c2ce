#pragma once

#include <optional>

#include "engine/navigation/Skirting.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

/// Something on the navigation mesh that agents keep clear of, while it is enabled.
class CrowdMember : public Component {
public:
    static void Describe(TypeBuilder<CrowdMember>& type);

    /// False while disabled, without a mesh, and when the object is nowhere near it.
    bool IsOnNavMesh() const { return _slot >= 0; }

protected:
    void OnDisable() override;

private:
    friend class Crowd;

    void OnEnable() final;

    float _radius = 0.4f;
    float _height = 1.7f;
    int _slot = -1;
    Vec3 _knownPosition{0.f};
};

/// Stands where its object is. Agents steer around it, and cannot push it.
class NavMeshObstacle final : public CrowdMember {
public:
    static void Describe(TypeBuilder<NavMeshObstacle>& type) { type.Base<CrowdMember>(); }
};

/// Walks its object over the navigation mesh, facing the way it goes. It heads for the point nearest to its
/// destination that it can reach, and forgets the destination on arrival and when it is disabled.
class NavMeshAgent final : public CrowdMember {
public:
    static void Describe(TypeBuilder<NavMeshAgent>& type);

    /// False, with nothing changed, when the agent is not on the mesh or the destination is far from it.
    bool SetDestination(Vec3 destination);
    const std::optional<Vec3>& Destination() const { return _destination; }

    /// A stopped agent keeps its destination and stands like an obstacle.
    bool IsStopped() const { return _isStopped; }
    void SetStopped(bool stopped);

    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    void SetStoppingDistance(float distance) { _stoppingDistance = distance; }
    /// Exactly zero unless it is on its way.
    Vec3 Velocity() const { return _velocity; }

private:
    friend class Crowd;

    void OnDisable() override;
    bool IsUnderWay() const { return _destination && !_isStopped; }

    float _speed = 3.5f;
    float _acceleration = 20.f;
    float _angularSpeed = 540.f;
    float _stoppingDistance = 0.f;
    bool _isStopped = false;
    std::optional<Vec3> _destination;
    Vec3 _routeEnd{0.f};
    Skirting _skirting;
    Vec3 _velocity{0.f};
};

}  // namespace Engine
