#include "engine/EngineTypes.h"

#include "engine/scene/Interpolated.h"

namespace Engine {

void RegisterEngineTypes() {
    Types::Register<Interpolated>();
}

}  // namespace Engine
