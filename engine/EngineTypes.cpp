/*
 * Gathers the registration functions of the engine's areas into one call, to which a new area has
 * to be added.
 */
#include "engine/EngineTypes.h"

#include "engine/animation/AnimationTypes.h"
#include "engine/audio/AudioSource.h"
#include "engine/cameras/CameraTypes.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/particles/ParticleTypes.h"
#include "engine/physics/Physics.h"
#include "engine/rendering/RenderingTypes.h"
#include "engine/scene/Interpolated.h"
#include "engine/ui/UiTypes.h"
#include "engine/video/VideoPlayer.h"

namespace Engine {

void RegisterEngineTypes() {
    // These two are registered directly; the others come through their area's function.
    Types::Register<Interpolated, VideoPlayer>();
    RegisterPhysicsTypes();
    RegisterNavigationTypes();
    RegisterRenderingTypes();
    RegisterCameraTypes();
    RegisterParticleTypes();
    RegisterAnimationTypes();
    RegisterAudioTypes();
    RegisterUiTypes();
}

}  // namespace Engine
