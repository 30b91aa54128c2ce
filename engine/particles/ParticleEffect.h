#pragma once

#include "engine/content/DataAsset.h"
#include "engine/rendering/Curve.h"
#include "engine/rendering/models/Model.h"

namespace Engine {

enum class ParticleShape { Disc, Glow, Ring, Star, Square, Streak, Rays };

void Describe(TypeBuilder<ParticleShape>& type);

/// What a particle system emits. A `Vec2` is a range from which each particle draws; docs/art.md lists the keys.
class ParticleEffect final : public DataAsset {
public:
    static void Describe(TypeBuilder<ParticleEffect>& type);

    /// The duration, plus the longest total of the sub-emitters down to that depth; a negative depth has no limit.
    float TotalDuration(int subEmittersDepth = -1) const;

    /// One cycle. Without one in the content it is the time until a burst has died.
    float duration = 0.f;
    bool loop = false;
    int burst = 0;
    float rate = 0.f;

    Vec3 offset{0.f};
    Vec3 area{0.f};
    float radius = 0.f;
    /// Degrees away from straight up.
    Vec2 spread{0.f, 180.f};
    Vec2 speed{0.f};
    Vec2 life{0.5f};
    Vec2 size{0.3f};
    Vec2 spin{0.f};
    float gravity = 0.f;
    float drag = 0.f;
    bool followsEmitter = false;

    ParticleShape shape = ParticleShape::Disc;
    /// Drawn lit and tumbling in place of the shape.
    Ref<Model> model;
    bool flat = false;
    bool additive = false;
    std::vector<Color> colors;
    Gradient colorOverLife;
    Curve<float> sizeOverLife{{0.f, 1.f}};

    /// Sub-emitters: played together with this effect, and where each of its particles dies.
    std::vector<Ref<ParticleEffect>> with;
    std::vector<Ref<ParticleEffect>> onDeath;

private:
    void OnLoad() override;

    bool _isLoaded = false;
};

}  // namespace Engine
