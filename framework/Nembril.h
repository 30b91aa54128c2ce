#pragma once

#include "engine/core/Event.h"
#include "engine/types/TypeBuilder.h"

/// The publisher's service layer, which uses the engine's names as its own.
namespace Nembril {

using namespace Engine;

}  // namespace Nembril
