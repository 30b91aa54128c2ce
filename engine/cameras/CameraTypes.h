#pragma once

namespace Engine {

void RegisterCameraTypes();

}  // namespace Engine
