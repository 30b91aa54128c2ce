/*
 * Bakes a mesh from the surface's object and settings, hands it to the crowd, and has the crowd
 * leave it when the surface is destroyed.
 */
#include "engine/navigation/NavMeshSurface.h"

#include "engine/navigation/Crowd.h"

namespace Engine {

void NavMeshSurface::Describe(TypeBuilder<NavMeshSurface>& type) {
    type.Field("settings", &NavMeshSurface::_settings);
}

void NavMeshSurface::BuildNavMesh() {
    NavMesh built(Object(), _settings);
    ModuleOf<Crowd>().UseMesh(built);
    _mesh = std::move(built);
}

void NavMeshSurface::OnDestroy() {
    if (_mesh) ModuleOf<Crowd>().LeaveMesh(*_mesh);
}

void RegisterNavigationTypes() {
    Types::Register<NavMeshSurface, NavMeshAgent, NavMeshObstacle>();
}

}  // namespace Engine
