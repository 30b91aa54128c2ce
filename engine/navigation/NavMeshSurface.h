#pragma once

#include "engine/navigation/NavMesh.h"

namespace Engine {

/// Builds the navigation mesh of the colliders under its object. Agents walk on the mesh that was built last, for as
/// long as its surface exists.
class NavMeshSurface final : public Component {
public:
    static void Describe(TypeBuilder<NavMeshSurface>& type);

    void BuildNavMesh();
    /// Throws `std::bad_optional_access` before the first build.
    const NavMesh& Mesh() const { return _mesh.value(); }

private:
    void OnDestroy() override;

    NavMeshSettings _settings;
    std::optional<NavMesh> _mesh;
};

void RegisterNavigationTypes();

}  // namespace Engine
