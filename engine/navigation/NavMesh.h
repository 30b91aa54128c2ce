#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace Engine {

class CharacterController;
class DetourMesh;

/// Who is to walk on a navigation mesh, and which solid colliders shape it.
struct NavMeshSettings {
    static void Describe(TypeBuilder<NavMeshSettings>& type);

    /// The box colliders on these layers are floors.
    LayerMask walkable = LayerMask::All();
    /// The colliders on these layers are in the way, and nobody walks on top of them. All others are walked through.
    LayerMask obstacles;
    float agentRadius = 0.4f;
    float agentHeight = 1.7f;
    float agentClimb = 0.3f;
    float cellSize = 0.2f;
};

struct NavPath {
    /// From the start to the end; empty when either is nowhere near the mesh.
    std::vector<Vec3> corners;
    /// False when the path only leads as near to the goal as one can get.
    bool isComplete = false;

    float Length() const;
};

/// Where one can walk among the enabled solid colliders under an object, as they stood when this was made.
class NavMesh {
public:
    NavMesh(SceneObject& root, const NavMeshSettings& settings);
    /// Where that character can walk: on the floors of these layers, and around every other solid that would stop it.
    NavMesh(SceneObject& root, const CharacterController& character, LayerMask walkable);
    NavMesh(NavMesh&&) noexcept;
    NavMesh& operator=(NavMesh&&) noexcept;
    ~NavMesh();

    /// The nearest point of the mesh, when there is one within `reach`.
    std::optional<Vec3> NearestPoint(Vec3 point, float reach) const;
    /// The shortest way between the points of the mesh that are nearest to these two, within `reach` of each.
    NavPath FindPath(Vec3 from, Vec3 to, float reach = 3.f) const;
    bool HasPath(Vec3 from, Vec3 to, float reach = 1.f) const { return FindPath(from, to, reach).isComplete; }

private:
    friend class Crowd;

    std::unique_ptr<DetourMesh> _mesh;
};

}  // namespace Engine
