/*
 * Draws particles without keeping any state for them: each frame, place, size and turn are worked
 * out again from the time since the start and from a random generator seeded per particle. Playing
 * therefore only records a time, stopping only clears it, and painting can stay const.
 */
#include "engine/ui/widgets/UiParticles.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/painting/Painter.h"

namespace Engine {

void UiParticles::Describe(TypeBuilder<UiParticles>& type) {
    type.Base<Graphic>()
        .Field("sprite", &UiParticles::_sprite, Required{})
        .Field("colors", &UiParticles::_colors)
        .Field("count", &UiParticles::_count)
        .Field("lifetime", &UiParticles::_lifetime)
        .Field("speed", &UiParticles::_speed)
        .Field("gravity", &UiParticles::_gravity)
        .Field("spin", &UiParticles::_spin)
        .Field("particleSize", &UiParticles::_particleSize)
        .Field("loop", &UiParticles::_loop)
        .Field("playOnEnable", &UiParticles::_playOnEnable)
        .Field("destroyWhenDone", &UiParticles::_destroyWhenDone)
        .Check([](const UiParticles& effect) { return effect._lifetime > 0.f && !effect._colors.empty(); },
               "particles need a lifetime and a colour");
}

void UiParticles::Play() {
    _startTime = Time::Now();
    if (_destroyWhenDone) Object().Destroy(_lifetime);
}

bool UiParticles::IsPlaying() const {
    return _startTime && (_loop || Time::Now() - *_startTime < _lifetime);
}

void UiParticles::OnEnable() {
    if (_playOnEnable) Play();
}

void UiParticles::Paint(Painter& painter) const {
    if (!IsPlaying()) return;
    const double lifetimes = (Time::Now() - *_startTime) / _lifetime;
    for (int i = 0; i < _count; ++i) {
        // When looping, the births are spread over one lifetime: of 20 particles, number 5 starts
        // a quarter of a lifetime after number 0. A negative result means that it has not been
        // born yet.
        const double own = _loop ? lifetimes - double(i) / _count : lifetimes;
        if (own < 0.0) continue;
        const auto life = float(own - std::floor(own));
        const float age = life * _lifetime;

        // The seed stays the same throughout one life, so every frame draws the same numbers, and
        // it changes with the next life: of 20 particles, number 3 in its third life has seed 2 *
        // 20 + 3 = 43. Adding or reordering draws below changes the whole effect.
        RandomGenerator random(std::int64_t(own) * _count + i);
        const Vec2 start = (Vec2{random.Value(), random.Value()} - 0.5f) * painter.Space().size;
        const float heading = random.Range(0.f, 2.f * Pi);
        const Vec2 velocity = Vec2(std::cos(heading), std::sin(heading)) * random.Range(_speed.x, _speed.y);
        // It grows during the first tenth of its life and shrinks during the last quarter.
        const float scale = random.Range(0.6f, 1.f) * std::min({life * 10.f, (1.f - life) * 4.f, 1.f});

        // A copy for each particle keeps the transforms from adding up.
        Painter particle = painter;
        // They slow to half their speed, as if in air.
        particle.Translate(start + velocity * age * (1.f - life * 0.25f) - Vec2(0.f, _gravity * age * age * 0.5f));
        // The added second gives it a random angle from birth.
        particle.Turn(random.Range(-_spin, _spin) * (age + 1.f));
        particle.Scale(scale);
        _sprite->Draw(particle, Box::Around(Vec2(0.f), Vec2(_particleSize)), _colors[i % _colors.size()] * GetColor());
    }
}

}  // namespace Engine
