/*
 * Plays an effect as a component that simulates its particles and draws them as models or blended
 * figures. `Restart` creates the simulation when there is none and disabling drops it, so the
 * other methods must cope without one. Late update advances it with the object's current
 * placement, and `Draw` only reads it. `Play` and `Stop` reach the systems of the descendants too,
 * whereas enabling starts this one alone.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/core/Time.h"
#include "engine/particles/ParticleFigure.h"
#include "engine/particles/ParticleSimulation.h"
#include "engine/rendering/DrawList.h"
#include "engine/rendering/Graphics.h"
#include "engine/runtime/Module.h"

namespace Engine {
namespace {

// Gives each new simulation its own seed, so that systems with the same effect do not play in
// step.
struct Seeds final : Module {
    RandomGenerator random;
};

/// Where a figure's x and y lead in the plane that `right` and `up` span. A streak points the way it flies.
glm::mat2x3 FigureAxes(const ParticleEffect& effect, const ShownParticle& particle, Vec3 right, Vec3 up) {
    // The angle is measured from `up` towards `right`, so that the figure's y axis follows the
    // velocity as seen in the plane. Flight along `right` gives 90 degrees, which turns y onto
    // `right` and x onto the opposite of `up`.
    const float angle = effect.shape == ParticleShape::Streak
                            ? std::atan2(glm::dot(particle.velocity, right), glm::dot(particle.velocity, up))
                            : glm::radians(particle.angle);
    const float sine = std::sin(angle) * particle.size;
    const float cosine = std::cos(angle) * particle.size;
    return {right * cosine - up * sine, right * sine + up * cosine};
}

void DrawModel(DrawList& list, const Model& model, const ShownParticle& particle) {
    const Mat4 moved = glm::translate(Mat4(1.f), particle.position);
    // Applied from right to left: sized, turned, then moved, so the turn is about the model's own
    // origin.
    const Mat4 placement =
        glm::scale(glm::rotate(moved, glm::radians(particle.angle), particle.tumbleAxis), Vec3(particle.size));
    for (const Mesh& mesh : model.Meshes())
        list.AddMesh(mesh, placement, {.tint = particle.color, .castsShadow = false});
}

void DrawFigure(DrawList& list, const ParticleEffect& effect, const ShownParticle& particle) {
    const View& view = list.GetView();
    if (!view.Sees(particle.position, glm::mat3(particle.size))) return;
    // Flat figures lie level in the world; the others face the view.
    const glm::mat2x3 axes = effect.flat ? FigureAxes(effect, particle, Axis::Right, Axis::Forward)
                                         : FigureAxes(effect, particle, view.right, view.up);
    const ParticleFigure& figure = ParticleFigure::Of(effect.shape);
    list.BeginBlended(particle.position);
    // Must be read before the first corner is added. The figure's indices count from its own
    // corners: with 13 vertices already in the list, index 2 becomes 15.
    const auto base = std::uint32_t(list.Blended().vertices.size());
    for (const auto& [position, opacity] : figure.corners) {
        list.AddBlendedVertex(particle.position + axes * position, particle.color.WithAlpha(particle.color.a * opacity),
                              effect.additive);
    }
    for (std::size_t i = 0; i < figure.indices.size(); i += 3) {
        list.AddBlendedTriangle(base + figure.indices[i], base + figure.indices[i + 1], base + figure.indices[i + 2]);
    }
}

}  // namespace

void ParticleSystem::Describe(TypeBuilder<ParticleSystem>& type) {
    // Required, because `Effect` and `Restart` dereference it.
    type.Field("effect", &ParticleSystem::_effect, Required{})
        .Field("playOnEnable", &ParticleSystem::_playOnEnable)
        .Method("Play", &ParticleSystem::Play)
        .Method("Stop", &ParticleSystem::Stop);
}

// Both are defined here, where `ParticleSimulation` is a complete type; `unique_ptr` needs that to
// delete it, and the header only declares the name.
ParticleSystem::ParticleSystem() = default;
ParticleSystem::~ParticleSystem() = default;

void ParticleSystem::Play() {
    for (ParticleSystem* system : Object().FindAllInChildren<ParticleSystem>()) system->Restart();
}

void ParticleSystem::Stop() {
    for (ParticleSystem* system : Object().FindAllInChildren<ParticleSystem>()) {
        if (system->_simulation) system->_simulation->Stop();
    }
}

void ParticleSystem::Restart() {
    // With no graphics a simulation is never made, which turns updating and drawing into no-ops
    // and leaves the count at 0.
    if (!Graphics::IsOpen()) return;
    if (!_simulation) _simulation = std::make_unique<ParticleSimulation>(*_effect, ModuleOf<Seeds>().random.Next());
    _simulation->Play();
}

std::size_t ParticleSystem::ParticleCount() const {
    return _simulation ? _simulation->Count() : 0;
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (_playOnEnable) Restart();
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    // Living particles vanish at once, unlike after `Stop`, and the next start draws a new seed.
    _simulation.reset();
}

void ParticleSystem::OnLateUpdate() {
    if (_simulation) _simulation->Advance(Time::Delta(), Object().WorldMatrix());
}

void ParticleSystem::Draw(DrawList& list) const {
    if (!_simulation) return;
    _simulation->ForEach(Object().WorldMatrix(), [&](const ParticleEffect& effect, const ShownParticle& particle) {
        // The effect passed in is the particle's own, which for a sub-emitter differs from
        // `_effect`.
        if (effect.model) return DrawModel(list, *effect.model, particle);
        DrawFigure(list, effect, particle);
    });
}

}  // namespace Engine
