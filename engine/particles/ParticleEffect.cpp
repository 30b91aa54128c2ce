/*
 * Binds the effect's fields to their content keys, checks them on loading and adds up how long an
 * effect lasts. Loading refuses sub-emitters that lead back to their parent, and the code that
 * descends through `with` and `onDeath` relies on that to come to an end.
 */
#include "engine/particles/ParticleEffect.h"

namespace Engine {

void Describe(TypeBuilder<ParticleShape>& type) {
    using enum ParticleShape;
    type.Enumerator("disc", Disc)
        .Enumerator("glow", Glow)
        .Enumerator("ring", Ring)
        .Enumerator("star", Star)
        .Enumerator("square", Square)
        .Enumerator("streak", Streak)
        .Enumerator("rays", Rays);
}

void ParticleEffect::Describe(TypeBuilder<ParticleEffect>& type) {
    // The check matters to the simulation, which divides a particle's age by its life.
    type.Field("duration", &ParticleEffect::duration)
        .Field("loop", &ParticleEffect::loop)
        .Field("burst", &ParticleEffect::burst)
        .Field("rate", &ParticleEffect::rate)
        .Field("offset", &ParticleEffect::offset)
        .Field("area", &ParticleEffect::area)
        .Field("radius", &ParticleEffect::radius)
        .Field("spread", &ParticleEffect::spread)
        .Field("speed", &ParticleEffect::speed)
        .Field("life", &ParticleEffect::life)
        .Field("size", &ParticleEffect::size)
        .Field("spin", &ParticleEffect::spin)
        .Field("gravity", &ParticleEffect::gravity)
        .Field("drag", &ParticleEffect::drag)
        .Field("followsEmitter", &ParticleEffect::followsEmitter)
        .Field("shape", &ParticleEffect::shape)
        .Field("model", &ParticleEffect::model)
        .Field("flat", &ParticleEffect::flat)
        .Field("additive", &ParticleEffect::additive)
        .Field("colors", &ParticleEffect::colors)
        .Field("colorOverLife", &ParticleEffect::colorOverLife)
        .Field("sizeOverLife", &ParticleEffect::sizeOverLife)
        .Field("with", &ParticleEffect::with)
        .Field("onDeath", &ParticleEffect::onDeath)
        .Check([](const ParticleEffect& effect) { return effect.life.x > 0.f && effect.life.x <= effect.life.y; },
               "life must be a range above 0");
}

void ParticleEffect::OnLoad() {
    // Sub-emitters finish loading first, unless they lead back here.
    const auto isReady = [](const Ref<ParticleEffect>& effect) { return effect && effect->_isLoaded; };
    // An empty reference counts as not ready, and so does an effect whose own loading has yet to
    // end, which is how a cycle shows itself.
    if (!std::ranges::all_of(with, isReady) || !std::ranges::all_of(onDeath, isReady)) {
        throw std::runtime_error("an effect cannot be its own sub-emitter");
    }
    // With a life of 0.5 to 2 the duration becomes 2, when the longest-lived particle of a burst
    // is gone.
    if (duration <= 0.f) duration = life.y;
    _isLoaded = true;
}

float ParticleEffect::TotalDuration(int subEmittersDepth) const {
    // The depth falls by one per level, so a negative one never meets 0 and the descent ends where
    // there are no more sub-emitters. A duration of 1 with sub-emitters of 0.5 and 2 gives 1 at
    // depth 0 and 3 at depth 1.
    if (subEmittersDepth == 0) return duration;
    float longest = 0.f;
    for (const auto* effects : {&with, &onDeath}) {
        for (const auto& effect : *effects) longest = std::max(longest, effect->TotalDuration(subEmittersDepth - 1));
    }
    return duration + longest;
}

}  // namespace Engine
