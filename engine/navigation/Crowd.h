#pragma once

#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/runtime/Module.h"

class dtCrowd;
struct dtCrowdAgent;

namespace Engine {

/// Moves all agents together once a frame, so that they can avoid one another and the obstacles. Routes are planned at
/// once, inside the call that asks for them.
class Crowd final : public Module {
public:
    Crowd();
    ~Crowd() override;

    void UseMesh(const NavMesh& mesh);
    /// Nothing when another mesh is in use.
    void LeaveMesh(const NavMesh& mesh);

    void Add(CrowdMember& member);
    void Remove(CrowdMember& member);
    bool Route(NavMeshAgent& agent, Vec3 destination);

    void Run(Phase phase) override;

private:
    struct Entry {
        CrowdMember* member;
        NavMeshAgent* agent;  ///< Null for an obstacle.
    };

    void Restart();
    void Place(const Entry& entry);
    void Unplace(CrowdMember& member);
    void Advance(float seconds);
    void Prepare(const Entry& entry, dtCrowdAgent& state);
    bool Skirt(NavMeshAgent& agent, const dtCrowdAgent& state);
    void Follow(NavMeshAgent& agent, const dtCrowdAgent& state, float seconds);

    DetourMesh* _mesh = nullptr;
    std::unique_ptr<dtCrowd> _crowd;
    std::vector<Entry> _entries;
};

}  // namespace Engine
