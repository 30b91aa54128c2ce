#include "engine/EngineTypes.h"

#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Interpolated.h"

namespace Engine {

void RegisterEngineTypes() {
    Types::Register<Interpolated>();
    RegisterPhysicsTypes();
    RegisterNavigationTypes();
}

}  // namespace Engine
