/*
 * Registers the particle effect and system with the engine's types.
 */
#include "engine/particles/ParticleTypes.h"

#include "engine/particles/ParticleSystem.h"

namespace Engine {

void RegisterParticleTypes() {
    Types::Register<ParticleEffect, ParticleSystem>();
}

}  // namespace Engine
