/*
 * Ties components to the Crowd module, which plans and moves them through its access to their
 * private state: a member is entered while enabled, and an agent passes its destinations on.
 */
#include "engine/navigation/NavMeshAgent.h"

#include "engine/navigation/Crowd.h"

namespace Engine {

void CrowdMember::Describe(TypeBuilder<CrowdMember>& type) {
    type.Abstract().Field("radius", &CrowdMember::_radius).Field("height", &CrowdMember::_height);
}

void CrowdMember::OnEnable() {
    ModuleOf<Crowd>().Add(*this);
}

void CrowdMember::OnDisable() {
    ModuleOf<Crowd>().Remove(*this);
}

void NavMeshAgent::Describe(TypeBuilder<NavMeshAgent>& type) {
    type.Base<CrowdMember>()
        .Field("speed", &NavMeshAgent::_speed)
        .Field("acceleration", &NavMeshAgent::_acceleration)
        .Field("angularSpeed", &NavMeshAgent::_angularSpeed)
        .Field("stoppingDistance", &NavMeshAgent::_stoppingDistance);
}

bool NavMeshAgent::SetDestination(Vec3 destination) {
    if (!IsActiveAndEnabled() || !ModuleOf<Crowd>().Route(*this, destination)) return false;
    // Stored only after the route is found, so a refusal keeps the former destination.
    _destination = destination;
    return true;
}

void NavMeshAgent::SetStopped(bool stopped) {
    _isStopped = stopped;
    // Cleared here because the crowd does not update the velocity of stopped agents.
    if (stopped) _velocity = Vec3(0.f);
}

void NavMeshAgent::OnDisable() {
    CrowdMember::OnDisable();
    _destination.reset();
    _skirting.Stop();
    _velocity = Vec3(0.f);
}

}  // namespace Engine
