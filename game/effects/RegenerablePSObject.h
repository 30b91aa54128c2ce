#pragma once

#include "foundation/pooling/RegenerableBehaviour.h"
#include "game/Game.h"

namespace Tarnwick {

/// Plays the particle effect on its object whenever it is generated, and disposes of itself when that has played out.
class RegenerablePSObject final : public RegenerableBehaviour {
public:
    static void Describe(TypeBuilder<RegenerablePSObject>& type) { type.Base<RegenerableBehaviour>(); }

private:
    void OnGenerate() override { StartRoutine(PlayOnce()); }
    void OnDispose() override;
    Routine PlayOnce();
};

}  // namespace Tarnwick
