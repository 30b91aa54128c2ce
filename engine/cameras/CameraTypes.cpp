/*
 * Makes the three camera component types known to the type registry in one call.
 */
#include "engine/cameras/CameraTypes.h"

#include "engine/cameras/Camera.h"
#include "engine/cameras/CameraDirector.h"

namespace Engine {

void RegisterCameraTypes() {
    Types::Register<Camera, VirtualCamera, CameraDirector>();
}

}  // namespace Engine
