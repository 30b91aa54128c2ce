#pragma once

namespace Engine {

/// Registers the engine's components and data assets. The runtime does this when it starts.
void RegisterEngineTypes();

}  // namespace Engine
