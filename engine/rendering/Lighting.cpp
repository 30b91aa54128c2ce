/*
 * Tracks the lights that are enabled and offers the last of them to whoever draws, or a default
 * when there is none.
 */
#include "engine/rendering/Lighting.h"

#include "engine/scene/EnabledList.h"

namespace Engine {

void Lighting::Describe(TypeBuilder<Lighting>& type) {
    type.Field("sunAngles", &Light::sunAngles)
        .Field("sun", &Light::sun)
        .Field("sky", &Light::sky)
        .Field("ground", &Light::ground)
        .Field("background", &Light::background)
        .Field("fog", &Light::fog)
        .Field("shadowDistance", &Light::shadowDistance)
        .Check([](const Lighting& light) { return light.fog.x < light.fog.y; }, "the fog must end beyond its start");
}

const Light& Lighting::Current() {
    // Made once, from the default values of Light. The result is a reference either to this or to
    // a live component, so it should not be kept beyond that component's life.
    static const Light fairDay;
    const Light* last = EnabledList<Lighting>::Last();
    return last ? *last : fairDay;
}

void Lighting::OnEnable() {
    EnabledList<Lighting>::Add(this);
}

void Lighting::OnDisable() {
    EnabledList<Lighting>::Remove(this);
}

}  // namespace Engine
