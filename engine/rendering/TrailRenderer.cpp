/*
 * Lays down points behind a moving object and draws them as ribbons that face the viewer.
 * OnLateUpdate adds at the back and drops expired points from the front, which works because they
 * are in order of time. Several ribbons can share the queue, as a point that starts one is never
 * joined to the point before it.
 */
#include "engine/rendering/TrailRenderer.h"

#include "engine/core/Time.h"
#include "engine/rendering/DrawList.h"
#include "engine/rendering/Graphics.h"

namespace Engine {
namespace {

constexpr float MinStep = 0.03f;

}  // namespace

void TrailRenderer::Describe(TypeBuilder<TrailRenderer>& type) {
    // Draw divides by the time, hence the check.
    type.Field("time", &TrailRenderer::_time)
        .Field("width", &TrailRenderer::_width)
        .Field("color", &TrailRenderer::_color)
        .Field("emitting", &TrailRenderer::_emitting)
        .Check([](const TrailRenderer& trail) { return trail._time > 0.f; }, "time must be above 0");
}

void TrailRenderer::OnLateUpdate() {
    if (!Graphics::IsOpen()) return;
    const double now = Time::Now();
    while (!_points.empty() && now - _points.front().time > _time) _points.pop_front();

    const Vec3 position = Object().Position();
    // After a pause, or once all points have expired, a new ribbon starts, so that no strip spans
    // the gap.
    const bool starts = !_wasEmitting || _points.empty();
    if (_emitting && (starts || glm::distance(_points.back().position, position) > MinStep)) {
        _points.push_back({position, now, starts});
    }
    _wasEmitting = _emitting;
}

void TrailRenderer::OnDisable() {
    // Without this call the renderer would stay in the list of enabled ones.
    Renderer::OnDisable();
    _points.clear();
}

void TrailRenderer::Draw(DrawList& list) const {
    if (_points.size() < 2) return;
    list.BeginBlended(_points.back().position);
    for (std::size_t i = 0; i < _points.size(); ++i) {
        const Point& point = _points[i];
        const bool hasPrevious = i > 0 && !point.startsRibbon;
        const bool hasNext = i + 1 < _points.size() && !_points[i + 1].startsRibbon;
        // At an end of a ribbon the point itself stands in for the missing neighbour.
        const Vec3 along = _points[hasNext ? i + 1 : i].position - _points[hasPrevious ? i - 1 : i].position;
        // Runs from 0 at the head to 1: with a time of 0.3, a point laid 0.15 seconds ago is at
        // 0.5.
        const float age = float(Time::Now() - point.time) / _time;
        const Vec3 side =
            Normalized(glm::cross(Normalized(along), list.GetView().eye - point.position)) * _width.Evaluate(age) / 2.f;

        const Color color = _color.Evaluate(age);
        const std::uint32_t left = list.AddBlendedVertex(point.position - side, color);
        list.AddBlendedVertex(point.position + side, color);
        if (!hasPrevious) continue;
        // Vertices come in pairs, so left - 2 and left - 1 belong to the previous point.
        list.AddBlendedTriangle(left - 2, left - 1, left);
        list.AddBlendedTriangle(left - 1, left + 1, left);
    }
}

}  // namespace Engine
