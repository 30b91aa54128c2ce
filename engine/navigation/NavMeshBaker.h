#pragma once

#include "engine/navigation/NavMesh.h"
#include "engine/physics/Volume.h"

namespace Engine {

/// Turns floor boxes and obstacles into the data of a `DetourMesh`; none when there is nowhere to stand.
std::vector<unsigned char> BakeNavMesh(const std::vector<Volume>& floors, const std::vector<Volume>& obstacles,
                                       const NavMeshSettings& settings);

}  // namespace Engine
