#pragma once

#include "engine/particles/ParticleSystem.h"
#include "foundation/Foundation.h"

namespace HarnodLib {

namespace ParticleSystemExtensions {

/// In seconds, with the sub-emitters down to that depth; a negative depth counts them all.
inline float GetTotalDuration(const ParticleSystem& ps, int subEmittersDepth) {
    return ps.Effect().TotalDuration(subEmittersDepth);
}

/// Destroys the object a moment after the effect has played out.
inline void DestroyWhenPlayed(SceneObject& object, const ParticleSystem& ps) {
    constexpr float margin = 0.1f;
    object.Destroy(GetTotalDuration(ps, -1) + margin);
}

}  // namespace ParticleSystemExtensions

/// Destroys its object when the particle effect on it has played.
class AutoDestroyPSObject final : public Component {
    void OnCreate() override { ParticleSystemExtensions::DestroyWhenPlayed(Object(), Object().Get<ParticleSystem>()); }
};

}  // namespace HarnodLib
