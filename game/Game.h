#pragma once

#include "foundation/Foundation.h"

/// The game.
namespace Tarnwick {

using namespace HarnodLib;

}  // namespace Tarnwick
