#pragma once

#include "engine/core/Random.h"
#include "engine/particles/ParticleEffect.h"

namespace Engine {

/// One particle as it is to be drawn.
struct ShownParticle {
    Vec3 position;
    Vec3 velocity;
    Vec3 tumbleAxis;
    float angle;  ///< In degrees.
    float size;
    Color color;
};

/// The particles of one effect and of its sub-emitters. `emitter` is always the placement of the system's object.
class ParticleSimulation {
public:
    using Visitor = std::function<void(const ParticleEffect&, const ShownParticle&)>;

    ParticleSimulation(const ParticleEffect& effect, std::int64_t seed);

    void Play();
    void Stop();
    void Advance(float seconds, const Mat4& emitter);
    void ForEach(const Mat4& emitter, const Visitor& visit) const;
    std::size_t Count() const;

private:
    /// In world space, or in the emitter's for an effect that follows it.
    struct Particle {
        ShownParticle state;
        float spin;
        float age;
        float life;
    };

    void Move(float seconds, const Mat4& emitter);
    void EmitDue(float seconds, const Mat4& emitter);
    void Emit(int count, const Mat4& placement);
    /// Bursts once, with the effects that play along, where a particle of the parent has died.
    void BurstAt(Vec3 world, const Mat4& emitter);
    Mat4 ToWorld(const Mat4& emitter) const { return _effect->followsEmitter ? emitter : Mat4(1.f); }

    const ParticleEffect* _effect;
    RandomGenerator _random;
    std::vector<Particle> _particles;
    std::vector<ParticleSimulation> _with;
    std::vector<ParticleSimulation> _onDeath;
    bool _isEmitting = false;
    bool _burstIsDue = false;
    float _time = 0.f;
    /// The fraction of a particle that the rate has yet to emit.
    float _owed = 0.f;
};

}  // namespace Engine
