#pragma once

namespace Engine {

void RegisterRenderingTypes();

}  // namespace Engine
