#pragma once

#include "foundation/utilities/EffectorBillboard.h"
#include "game/Game.h"

namespace Tarnwick {

/// The library's billboard, under the name that the game's content uses.
class CameraFacer final : public EffectorBillboard {
public:
    static void Describe(TypeBuilder<CameraFacer>& type) { type.Base<EffectorBillboard>(); }
};

}  // namespace Tarnwick
