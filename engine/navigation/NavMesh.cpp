/*
 * Bakes the colliders under an object into a mesh and finds points and paths on it. Both
 * constructors share Build and differ in their settings and in the test that makes a collider an
 * obstacle. Queries first bring their points onto the mesh, and give an empty result when that
 * fails.
 */
#include "engine/navigation/NavMesh.h"

#include "engine/navigation/DetourMesh.h"
#include "engine/navigation/NavMeshBaker.h"
#include "engine/physics/CharacterController.h"

namespace Engine {
namespace {

template <class IsObstacle>
std::unique_ptr<DetourMesh> Build(SceneObject& root, const NavMeshSettings& settings, IsObstacle isObstacle) {
    std::vector<Volume> floors;
    std::vector<Volume> obstacles;
    for (const Collider* collider : root.FindAllInChildren<Collider>()) {
        if (!collider->Enabled() || collider->IsTrigger()) continue;
        const Volume volume = collider->WorldVolume();
        // The walkable layers come first: a box there is a floor even if its layer is also among
        // the obstacles, and any other shape there is an obstacle without being asked about.
        if (settings.walkable.Contains(collider->Object().GetLayer())) {
            (volume.IsBox() ? floors : obstacles).push_back(volume);
        } else if (isObstacle(*collider)) {
            obstacles.push_back(volume);
        }
    }
    return std::make_unique<DetourMesh>(BakeNavMesh(floors, obstacles, settings));
}

}  // namespace

void NavMeshSettings::Describe(TypeBuilder<NavMeshSettings>& type) {
    type.Field("walkable", &NavMeshSettings::walkable)
        .Field("obstacles", &NavMeshSettings::obstacles)
        .Field("agentRadius", &NavMeshSettings::agentRadius)
        .Field("agentHeight", &NavMeshSettings::agentHeight)
        .Field("agentClimb", &NavMeshSettings::agentClimb)
        .Field("cellSize", &NavMeshSettings::cellSize)
        .Check(
            [](const NavMeshSettings& settings) {
                // On a slope of 45 degrees, the steepest that is baked, neighbouring cells differ
                // in height by one cellSize. If that were more than agentClimb, they would not be
                // connected and the slope could not be walked. The defaults, 0.2 and 0.3, leave
                // some room.
                return settings.cellSize > 0.f && settings.cellSize <= settings.agentClimb;
            },
            "cellSize must be above 0 and at most agentClimb");
}

float NavPath::Length() const {
    float length = 0.f;
    // Corners at (0, 0, 0), (3, 0, 0) and (3, 0, 4) give 3 + 4 = 7; none or a single one gives 0.
    for (std::size_t i = 1; i < corners.size(); ++i) length += glm::distance(corners[i - 1], corners[i]);
    return length;
}

NavMesh::NavMesh(SceneObject& root, const NavMeshSettings& settings)
    : _mesh(Build(root, settings, [&](const Collider& collider) {
          return settings.obstacles.Contains(collider.Object().GetLayer());
      })) {}

NavMesh::NavMesh(SceneObject& root, const CharacterController& character, LayerMask walkable)
    : _mesh(Build(root, {.walkable = walkable, .agentRadius = character.Radius(), .agentHeight = character.Height()},
                  [&](const Collider& collider) {
                      // The character's own colliders are exempt here, as they would cut away the
                      // floor it stands on. Climb and cell size keep their defaults.
                      return character.CanMeet(collider) && !collider.Object().IsWithin(character.Object());
                  })) {}

// Defined here because the header only declares DetourMesh, and its owning pointer needs the whole
// type to delete it.
NavMesh::NavMesh(NavMesh&&) noexcept = default;
NavMesh& NavMesh::operator=(NavMesh&&) noexcept = default;
NavMesh::~NavMesh() = default;

std::optional<Vec3> NavMesh::NearestPoint(Vec3 point, float reach) const {
    const auto spot = _mesh->Nearest(point, reach);
    return spot ? std::optional(spot->point) : std::nullopt;
}

NavPath NavMesh::FindPath(Vec3 from, Vec3 to, float reach) const {
    const auto start = _mesh->Nearest(from, reach);
    const auto goal = _mesh->Nearest(to, reach);
    if (!start || !goal) return {};
    const DetourMesh::Route route = _mesh->FindRoute(*start, *goal);
    // A route that could not get to the goal ends in another polygon, which marks the path as
    // incomplete.
    return {_mesh->Corners(start->point, route), route.polygons.back() == goal->polygon};
}

}  // namespace Engine
