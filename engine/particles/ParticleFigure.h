#pragma once

#include "engine/particles/ParticleEffect.h"

namespace Engine {

/// The triangles of a particle's shape, one unit across. Soft edges come from the corners' opacity, not a texture.
struct ParticleFigure {
    struct Corner {
        Vec2 position;
        float opacity;
    };

    static const ParticleFigure& Of(ParticleShape shape);

    std::vector<Corner> corners;
    std::vector<std::uint32_t> indices;
};

}  // namespace Engine
