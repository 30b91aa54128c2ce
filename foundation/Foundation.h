#pragma once

#include "engine/Engine.h"

/// The studio library.
namespace HarnodLib {

using namespace Engine;

}  // namespace HarnodLib
