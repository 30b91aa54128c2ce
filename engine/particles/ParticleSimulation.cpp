/*
 * Emits, moves and ages the particles of one effect, with a nested simulation for each
 * sub-emitter. `Play` arms the emission, `Advance` moves what lives and then emits what is due,
 * and `ForEach` works out what is shown without changing the state. The simulations in `_with` run
 * along with their parent; those in `_onDeath` are never played and get their particles through
 * `BurstAt`. The effect is held by pointer and must outlive the simulation.
 */
#include "engine/particles/ParticleSimulation.h"

namespace Engine {
namespace {

constexpr std::size_t MaxParticles = 1000;

// Reads the x axis alone, as a particle has a single size for all axes.
float ScaleOf(const Mat4& placement) {
    return glm::length(Vec3(placement[0]));
}

}  // namespace

ParticleSimulation::ParticleSimulation(const ParticleEffect& effect, std::int64_t seed)
    : _effect(&effect), _random(seed) {
    // Children are seeded from the parent's generator, so one seed settles the draws of the whole
    // tree.
    for (const auto& other : effect.with) _with.emplace_back(*other, _random.Next());
    for (const auto& other : effect.onDeath) _onDeath.emplace_back(*other, _random.Next());
}

void ParticleSimulation::Play() {
    // Particles of an earlier run stay and live out their time beside the new ones.
    _isEmitting = _burstIsDue = true;
    _time = _owed = 0.f;
    for (auto& other : _with) other.Play();
}

void ParticleSimulation::Stop() {
    _isEmitting = false;
    for (auto& other : _with) other.Stop();
}

void ParticleSimulation::Advance(float seconds, const Mat4& emitter) {
    for (auto& other : _with) other.Advance(seconds, emitter);
    // Goes before `Move`, so that particles burst by a death there are not moved in the step that
    // creates them. Emission comes last for the same reason.
    for (auto& other : _onDeath) other.Advance(seconds, emitter);
    Move(seconds, emitter);
    if (_isEmitting) EmitDue(seconds, emitter);
}

void ParticleSimulation::Move(float seconds, const Mat4& emitter) {
    // Exponential decay does not depend on the frame rate: two steps of 0.1 seconds keep as much
    // speed as one of 0.2.
    const float kept = std::exp(-_effect->drag * seconds);
    for (Particle& particle : _particles) {
        ShownParticle& state = particle.state;
        state.velocity = state.velocity * kept - Axis::Up * (_effect->gravity * seconds);
        state.position += state.velocity * seconds;
        state.angle += particle.spin * seconds;
        particle.age += seconds;
        if (particle.age < particle.life) continue;
        // The dead stay in the vector until the loop is done, since erasing here would upset the
        // iteration.
        for (auto& other : _onDeath) other.BurstAt(ToWorld(emitter) * Vec4(state.position, 1.f), emitter);
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.life; });
}

void ParticleSimulation::EmitDue(float seconds, const Mat4& emitter) {
    const float left = _effect->duration - _time;
    // Without a loop, nothing is owed beyond the end: with 0.1 seconds left, a step of 0.25 counts
    // as 0.1.
    _owed += _effect->rate * (_effect->loop ? seconds : std::min(seconds, left));
    const int count = ToInt(_owed);
    _owed -= float(count);
    // The exchange lets the burst out once per cycle. An effect that follows its emitter is
    // emitted in local space, and `ToWorld` adds the emitter's placement later.
    Emit(count + (std::exchange(_burstIsDue, false) ? _effect->burst : 0),
         _effect->followsEmitter ? Mat4(1.f) : emitter);

    _time += seconds;
    if (_time < _effect->duration) return;
    // Keeps the overshoot, so cycles do not drift: with a duration of 1, a time of 1.05 goes on
    // from 0.05. The next burst comes with the next step.
    _time = std::fmod(_time, _effect->duration);
    _isEmitting = _burstIsDue = _effect->loop;
}

void ParticleSimulation::BurstAt(Vec3 world, const Mat4& emitter) {
    Mat4 placement = emitter;
    placement[3] = Vec4(world, 1.f);
    // An emitter scaled to nothing has no inverse. The inverse takes the burst into the emitter's
    // space, because `ToWorld` will apply the emitter again.
    if (ScaleOf(emitter) > 0.f)
        Emit(_effect->burst, _effect->followsEmitter ? glm::inverse(emitter) * placement : placement);
    for (auto& other : _with) other.BurstAt(world, emitter);
}

void ParticleSimulation::Emit(int count, const Mat4& placement) {
    const ParticleEffect& effect = *_effect;
    const auto within = [this](Vec2 range) { return _random.Range(range.x, range.y); };
    // The limit holds for each simulation by itself; what exceeds it is dropped, not owed.
    for (; count > 0 && _particles.size() < MaxParticles; --count) {
        // Even in the height, which is even over the sphere.
        const float up = within({std::cos(glm::radians(effect.spread.y)), std::cos(glm::radians(effect.spread.x))});
        const float heading = within({0.f, 2 * Pi});
        // Rounding could push the difference below 0, where the root is not a number.
        const float out = std::sqrt(std::max(1.f - up * up, 0.f));
        const Vec3 direction(std::sin(heading) * out, up, std::cos(heading) * out);
        const Vec3 inArea = Vec3{_random.Value(), _random.Value(), _random.Value()} - 0.5f;

        Particle particle{};
        ShownParticle& state = particle.state;
        state.position = placement * Vec4(effect.offset + inArea * effect.area + direction * effect.radius, 1.f);
        // The last component of 0 leaves out the translation, which must not add to a velocity.
        state.velocity = placement * Vec4(direction * within(effect.speed), 0.f);
        // Nudged off zero, as a vector of no length cannot be normalized.
        state.tumbleAxis = glm::normalize(_random.InsideUnitSphere() + Vec3(0.f, 1e-3f, 0.f));
        state.angle = effect.spin == Vec2(0.f) ? 0.f : within({0.f, 360.f});
        state.size = within(effect.size) * ScaleOf(placement);
        if (!effect.colors.empty()) state.color = effect.colors[_random.Range(0, int(effect.colors.size()))];
        particle.spin = within(effect.spin);
        particle.life = within(effect.life);
        _particles.push_back(particle);
    }
}

void ParticleSimulation::ForEach(const Mat4& emitter, const Visitor& visit) const {
    const Mat4 toWorld = ToWorld(emitter);
    for (const Particle& particle : _particles) {
        const float age = particle.age / particle.life;
        ShownParticle shown = particle.state;
        shown.position = toWorld * Vec4(shown.position, 1.f);
        shown.velocity = toWorld * Vec4(shown.velocity, 0.f);
        // The emitter's scale enters once: here for an effect that follows it, and in `Emit` for
        // the others.
        shown.size *= _effect->sizeOverLife.Evaluate(age) * ScaleOf(toWorld);
        shown.color = shown.color * _effect->colorOverLife.Evaluate(age);
        visit(*_effect, shown);
    }
    for (const auto& other : _with) other.ForEach(emitter, visit);
    for (const auto& other : _onDeath) other.ForEach(emitter, visit);
}

std::size_t ParticleSimulation::Count() const {
    std::size_t count = _particles.size();
    for (const auto& other : _with) count += other.Count();
    for (const auto& other : _onDeath) count += other.Count();
    return count;
}

}  // namespace Engine
