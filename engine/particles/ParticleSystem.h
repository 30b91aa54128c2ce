#pragma once

#include "engine/particles/ParticleEffect.h"
#include "engine/rendering/Renderer.h"

namespace Engine {

class ParticleSimulation;

/// Plays an effect at its object, in game time. Particles are only seen: they draw from a generator of their own, and
/// with no graphics there are none.
class ParticleSystem final : public Renderer {
public:
    static void Describe(TypeBuilder<ParticleSystem>& type);

    ParticleSystem();
    ~ParticleSystem() override;

    const ParticleEffect& Effect() const { return *_effect; }
    /// Starts the effect anew, and those of the object's descendants.
    void Play();
    /// Ends the emission, here and in the descendants. Living particles run their course.
    void Stop();
    std::size_t ParticleCount() const;

    void Draw(DrawList& list) const override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;
    void Restart();

    Ref<ParticleEffect> _effect;
    bool _playOnEnable = true;
    std::unique_ptr<ParticleSimulation> _simulation;
};

}  // namespace Engine
