#pragma once

#include "foundation/utilities/ParticleSystemExtensions.h"
#include "game/Game.h"

namespace Tarnwick {

/// Like the library's `AutoDestroyPSObject`, for an object whose particle effect is on another one, or missing.
class AutoDestroyWithPSObject final : public Component {
public:
    static void Describe(TypeBuilder<AutoDestroyWithPSObject>& type) {
        type.Field("ps", &AutoDestroyWithPSObject::_ps);
    }

private:
    void OnCreate() override {
        if (_ps) ParticleSystemExtensions::DestroyWhenPlayed(Object(), *_ps);
    }

    Ref<ParticleSystem> _ps;
};

}  // namespace Tarnwick
