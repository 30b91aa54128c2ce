/*
 * Drives a Detour crowd of walking agents and standing members, and carries its results over to
 * the scene objects. Members are entered in a list that outlives the crowd itself; a member has a
 * slot only while there is a crowd and the mesh is near. In the navigation phase a frame is cut
 * into steps, and each step places again whoever was moved from outside, sets the limits of each
 * member, lets Detour update, puts standing members back and then moves the objects of the others.
 */
#include "engine/navigation/Crowd.h"

#include <bit>

#include <DetourCrowd.h>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/Time.h"
#include "engine/navigation/DetourMesh.h"

namespace Engine {
namespace {

constexpr std::size_t SmallestCapacity = 64;
constexpr float TypicalRadius = 0.6f;
constexpr float PlacementReach = 2.f;
constexpr float DestinationReach = 10.f;
constexpr float ArrivalDistance = 0.1f;
constexpr float LookAroundInRadii = 4.f;
constexpr float ShortcutDistance = 12.f;
constexpr float LongestStep = 0.05f;
constexpr float SlowestTurningSpeed = 0.2f;

void Store(Vec3 value, float (&target)[3]) {
    std::copy_n(glm::value_ptr(value), 3, target);
}

DetourMesh::Spot SpotOf(const dtCrowdAgent& state) {
    return {state.corridor.getFirstPoly(), glm::make_vec3(state.corridor.getPos())};
}

// Detour's paths are corridors that search with its own query, which it hands out only as a constant.
dtNavMeshQuery* QueryOf(const dtCrowd& crowd) {
    return const_cast<dtNavMeshQuery*>(crowd.getNavMeshQuery());
}

// Clears the actual, the desired and the adjusted velocity, so that no earlier motion carries on
// into the next update.
void Halt(dtCrowdAgent& state) {
    for (auto* velocity : {&state.vel, &state.dvel, &state.nvel}) Store(Vec3(0.f), *velocity);
}

}  // namespace

Crowd::Crowd() = default;
Crowd::~Crowd() = default;

void Crowd::UseMesh(const NavMesh& mesh) {
    // Only borrowed: the mesh must live until LeaveMesh. Moving the NavMesh does no harm, since
    // its DetourMesh stays at the same address.
    _mesh = mesh._mesh.get();
    Restart();
}

void Crowd::LeaveMesh(const NavMesh& mesh) {
    if (_mesh != mesh._mesh.get()) return;
    _mesh = nullptr;
    Restart();
}

void Crowd::Add(CrowdMember& member) {
    _entries.push_back({&member, dynamic_cast<NavMeshAgent*>(&member)});
    // Detour's agent count is the capacity of the crowd, not the number of members in it. Once it
    // is exceeded, Restart makes a larger crowd and places the new entry along with the rest.
    if (_crowd && std::ssize(_entries) > _crowd->getAgentCount()) return Restart();
    Place(_entries.back());
}

void Crowd::Remove(CrowdMember& member) {
    Unplace(member);
    std::erase_if(_entries, [&](const Entry& entry) { return entry.member == &member; });
}

bool Crowd::Route(NavMeshAgent& agent, Vec3 destination) {
    // An object that was moved from outside gets a new place first, so that the route starts where
    // it now stands.
    if (agent.Object().Position() != agent._knownPosition) Place({&agent, &agent});
    if (!agent.IsOnNavMesh()) return false;
    const auto goal = _mesh->Nearest(destination, DestinationReach);
    if (!goal) return false;

    dtCrowdAgent& state = *_crowd->getEditableAgent(agent._slot);
    // The corridor and the target are written as Detour leaves them after planning of its own, so
    // the next update simply follows the route. The target is the end of the route, which may lie
    // short of the goal.
    const auto route = _mesh->FindRoute(SpotOf(state), *goal);
    state.corridor.setCorridor(glm::value_ptr(route.end), route.polygons.data(), int(route.polygons.size()));
    state.targetState = DT_CROWDAGENT_TARGET_VALID;
    state.targetRef = route.polygons.back();
    Store(route.end, state.targetPos);
    // Skirt may read the corners before the next update finds them, and must not see those of an
    // earlier route.
    state.ncorners = state.corridor.findCorners(state.cornerVerts, state.cornerFlags, state.cornerPolys,
                                                DT_CROWDAGENT_MAX_CORNERS, QueryOf(*_crowd), _crowd->getFilter(0));
    agent._routeEnd = route.end;
    return true;
}

void Crowd::Run(Phase phase) {
    if (phase != Phase::Navigation || !_crowd || _entries.empty()) return;
    // A frame of 0.12 s gives ceil(2.4) = 3 steps of 0.04 s. When no time has passed there are no
    // steps, and the division is never reached.
    const int steps = ToInt(std::ceil(Time::Delta() / LongestStep));
    for (int step = 0; step < steps; ++step) Advance(Time::Delta() / float(steps));
}

void Crowd::Restart() {
    // Slots index the crowd that is about to go, so they are given back first. This keeps the rule
    // that a slot of 0 or more implies a crowd, on which Unplace relies.
    for (const Entry& entry : _entries) Unplace(*entry.member);
    _crowd.reset();
    if (!_mesh || !_mesh->Get()) return;

    _crowd = std::make_unique<dtCrowd>();
    // The capacity is a power of two, and at least 64: 65 entries make room for 128, so the next
    // rebuild for lack of room comes with the 129th.
    if (!_crowd->init(int(std::bit_ceil(std::max(SmallestCapacity, _entries.size()))), TypicalRadius, _mesh->Get())) {
        throw std::bad_alloc();
    }
    // Members use set 0, because Place leaves the avoidance type in their parameters at zero.
    dtObstacleAvoidanceParams avoidance = *_crowd->getObstacleAvoidanceParams(0);
    avoidance.velBias = 0.5f;
    avoidance.horizTime = 1.f;
    avoidance.adaptiveDivs = 5;
    avoidance.adaptiveRings = 2;
    avoidance.adaptiveDepth = 2;
    _crowd->setObstacleAvoidanceParams(0, &avoidance);
    for (const Entry& entry : _entries) Place(entry);
}

void Crowd::Place(const Entry& entry) {
    CrowdMember& member = *entry.member;
    Unplace(member);
    // Must be stored before the call of Route below, which would otherwise take the object for
    // moved and call Place again without end.
    member._knownPosition = member.Object().Position();
    const auto spot = _crowd ? _mesh->Nearest(member._knownPosition, PlacementReach) : std::nullopt;
    if (!spot) return;

    dtCrowdAgentParams params{};
    params.radius = member._radius;
    params.height = member._height;
    // With a radius of 0.4, neighbours are looked for within 1.6.
    params.collisionQueryRange = member._radius * LookAroundInRadii;
    params.pathOptimizationRange = ShortcutDistance;
    member._slot = _crowd->addAgent(glm::value_ptr(spot->point), &params);
    // A new slot knows nothing of the former route, so an agent with a destination is routed again
    // from here.
    if (entry.agent && entry.agent->_destination) Route(*entry.agent, *entry.agent->_destination);
}

void Crowd::Unplace(CrowdMember& member) {
    if (member.IsOnNavMesh()) _crowd->removeAgent(std::exchange(member._slot, -1));
}

void Crowd::Advance(float seconds) {
    std::vector<std::pair<dtCrowdAgent*, Vec3>> standing;
    for (const Entry& entry : _entries) {
        // This exact comparison is how a teleport is noticed; Follow keeps the known position in
        // step with its own moves.
        if (entry.member->Object().Position() != entry.member->_knownPosition) Place(entry);
        if (!entry.member->IsOnNavMesh()) continue;
        dtCrowdAgent& state = *_crowd->getEditableAgent(entry.member->_slot);
        Prepare(entry, state);
        const bool stands = !entry.agent || entry.agent->IsStopped();
        state.params.userData = stands ? entry.member : nullptr;  // The mark by which its neighbours know.
        if (stands) standing.emplace_back(&state, glm::make_vec3(state.npos));
    }

    _crowd->update(seconds, nullptr);

    // Detour lets everybody be pushed.
    for (const auto& [state, position] : standing) {
        if (glm::make_vec3(state->npos) == position) continue;
        // The corridor has its own position, from which SpotOf and new routes start, so it is put
        // back together with the agent.
        state->corridor.movePosition(glm::value_ptr(position), QueryOf(*_crowd), _crowd->getFilter(0));
        Store(position, state->npos);
    }
    for (const auto& [member, agent] : _entries) {
        if (agent && agent->IsOnNavMesh() && !agent->IsStopped())
            Follow(*agent, *_crowd->getAgent(agent->_slot), seconds);
    }
}

void Crowd::Prepare(const Entry& entry, dtCrowdAgent& state) {
    NavMeshAgent* agent = entry.agent;
    // The distance alone would not do: the end may be close by behind a wall with a long way round
    // still to go. So the corridor must also be down to a few polygons.
    if (agent && agent->IsUnderWay() && state.corridor.getPathCount() <= DT_CROWDAGENT_MAX_CORNERS) {
        const Vec3 left = Flat(agent->_routeEnd - glm::make_vec3(state.npos));
        // A stopping distance of 0 still counts as arrived within 0.1.
        if (glm::length(left) <= std::max(agent->_stoppingDistance, ArrivalDistance)) {
            // Without a destination the agent is no longer under way, so the next branch halts it
            // in this same step.
            agent->_destination.reset();
            agent->_skirting.Stop();
            _crowd->resetMoveTarget(agent->_slot);
        }
    }
    if (!agent || !agent->IsUnderWay()) {
        state.params.maxSpeed = 0.f;
        state.params.updateFlags = 0;
        return Halt(state);
    }
    // Copied in each step, so a speed set during the walk takes effect at once.
    state.params.maxSpeed = agent->_speed;
    state.params.maxAcceleration = agent->_acceleration;
    if (Skirt(*agent, state)) {
        state.params.updateFlags = 0;
        return;
    }
    // Avoidance is most of the cost, and the route already keeps a lone walker off the walls.
    state.params.updateFlags = DT_CROWD_OPTIMIZE_VIS | (state.nneis > 0 ? DT_CROWD_OBSTACLE_AVOIDANCE : 0);
}

// Steers the agent by hand around neighbours that stand still, and returns whether it did.
// Neighbours are those found by Detour's last update; walking ones carry no mark and are left to
// Detour's avoidance. Blockers are given relative to the agent, with the sum of both radii as the
// distance to keep: 0.4 and 0.4 make 0.8.
bool Crowd::Skirt(NavMeshAgent& agent, const dtCrowdAgent& state) {
    const DetourMesh::Spot here = SpotOf(state);
    std::vector<Skirting::Blocker> blockers;
    for (const dtCrowdNeighbour& neighbour : std::span(state.neis, state.nneis)) {
        const dtCrowdAgent& other = *_crowd->getAgent(neighbour.idx);
        if (!other.active || !other.params.userData) continue;
        blockers.push_back({Flat(glm::make_vec3(other.npos) - here.point), state.params.radius + other.params.radius});
    }
    const bool wasSkirting = agent._skirting.IsActive();
    // An agent that was skirting goes on even without blockers, so that Steer can end it and the
    // route can be restored below.
    if (blockers.empty() && !wasSkirting) return false;

    const Vec3 corner = state.ncorners > 0 ? glm::make_vec3(state.cornerVerts) : agent._routeEnd;
    const auto direction = agent._skirting.Steer(Normalized(Flat(corner - here.point)), blockers,
                                                 [&](Vec3 step) { return _mesh->IsInSight(here, here.point + step); });
    if (direction) {
        _crowd->requestMoveVelocity(agent._slot, glm::value_ptr(*direction * agent._speed));
    } else if (wasSkirting) {
        Route(agent, *agent._destination);  // Detour forgets the route of one who is steered by hand.
    }
    return direction.has_value();
}

void Crowd::Follow(NavMeshAgent& agent, const dtCrowdAgent& state, float seconds) {
    SceneObject& object = agent.Object();
    agent._velocity = glm::make_vec3(state.vel);
    const Vec3 position = glm::make_vec3(state.npos);
    // The limit is squared: moves of up to 0.00001 do not touch the object.
    if (SquaredDistance(position, agent._knownPosition) > 1e-10f) {
        object.SetPosition(position);
        // Read back instead of copied, since Advance compares for equality and any rounding in the
        // object's transform would look like a teleport.
        agent._knownPosition = object.Position();
    }
    // The direction of a very slow velocity means little, so the object keeps its facing.
    // Otherwise the turn is limited by the step: 540 a second over 0.05 s allows 27.
    if (glm::length(agent._velocity) > SlowestTurningSpeed) {
        object.SetRotation(
            RotateTowards(object.Rotation(), LookRotation(Flat(agent._velocity)), agent._angularSpeed * seconds));
    }
}

}  // namespace Engine
