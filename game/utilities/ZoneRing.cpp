#include "game/utilities/ZoneRing.h"

#include <numbers>

#include "engine/rendering/MeshRenderer.h"

namespace Tarnwick {
namespace {

/// Flat things lie this far above the ground, so that no tile of it shows through.
constexpr float Lift = 0.04f;
constexpr float Thickness = 0.01f;
/// Enough that the band's straight pieces stay within half a centimetre of a true circle of the zone's size.
constexpr int RoundSides = 48;

/// The top of a box of that size: only the top shows from above, and a ring of boxes would cost six times the faces.
ModelPart Slab(Vec3 size, Vec3 at, const Paint& color) {
    const float x = size.x * 0.5f;
    const float z = size.z * 0.5f;
    ModelPart part;
    part.patch = {{-x, -z}, {x, -z}, {x, z}, {-x, z}};
    part.at = at + Vec3(0.f, size.y * 0.5f, 0.f);
    part.color = color;
    return part;
}

}  // namespace

void ZoneRing::Describe(TypeBuilder<ZoneRing>& type) {
    using Self = ZoneRing;
    type.Field("zone", &Self::_zone, Required{})
        .Field("width", &Self::_width)
        .Field("color", &Self::_color, Required{})
        .Field("markColor", &Self::_markColor, Required{})
        .Field("fill", &Self::_fill)
        .Field("markLength", &Self::_markLength)
        .Field("markSpacing", &Self::_markSpacing)
        .Check([](const Self& self) { return self._width > 0.f && self._markSpacing > 0.f; },
               "width and markSpacing must be above 0");
}

void ZoneRing::OnCreate() {
    const Collider& area = _zone->Area();
    ModelPart outline;
    if (const auto* sphere = dynamic_cast<const SphereCollider*>(&area)) {
        outline = Round(sphere->Radius());
    } else {
        const Vec3 size = dynamic_cast<const BoxCollider&>(area).Size();
        outline = Oblong(Vec2(size.x, size.z) * 0.5f);
    }
    const Vec3 center = Object().InverseTransformPoint(_zone->Object().TransformPoint(area.Center()));
    outline.at = {center.x, Lift, center.z};
    outline.glow = 1.f;
    outline.shadow = false;
    _model = std::make_shared<Model>(Palette(), std::vector{std::move(outline)});
    // Levels are made ahead of their first frame, and the faces with them.
    _model->PrepareMeshes();
    Object().Get<MeshRenderer>().SetModel(*_model);
}

ModelPart ZoneRing::Round(float radius) const {
    ModelPart round;
    ModelPart& band = round.parts.emplace_back();
    band.ring = Vec2(2.f * radius, 2.f * (radius - _width));
    band.depth = Thickness;
    band.sides = RoundSides;
    band.color = _color;

    const float middle = radius - _width * 0.5f;
    const int count = MarkCount(2.f * std::numbers::pi_v<float> * middle);
    ModelPart& marks = round.parts.emplace_back(
        Slab({_markLength, 2.f * Thickness, _width * 0.5f}, {0.f, Thickness, middle}, _markColor));
    marks.repeat = PartRepeat{count, Vec3(0.f), Vec3(0.f, 360.f / float(count), 0.f)};

    if (_fill) {
        ModelPart& fill = round.parts.emplace_back();
        fill.cylinder = Vec2(2.f * (radius - _width), Thickness);
        fill.sides = RoundSides;
        fill.color = *_fill;
    }
    return round;
}

ModelPart ZoneRing::Oblong(Vec2 halfSize) const {
    const float x = halfSize.x;
    const float z = halfSize.y;
    const float middle = _width * 0.5f;
    ModelPart oblong;
    // The sides along x run the whole length, and those along z fit between them.
    oblong.parts.push_back(Slab({2.f * x, Thickness, _width}, {0.f, 0.f, z - middle}, _color));
    oblong.parts.back().mirror = ModelPart::Mirror::Z;
    oblong.parts.push_back(Slab({_width, Thickness, 2.f * (z - _width)}, {x - middle, 0.f, 0.f}, _color));
    oblong.parts.back().mirror = ModelPart::Mirror::X;

    oblong.parts.push_back(MarksAlong({-x, Thickness, z - middle}, Axis::Right, 2.f * x));
    oblong.parts.back().mirror = ModelPart::Mirror::Z;
    oblong.parts.push_back(MarksAlong({x - middle, Thickness, -z}, Axis::Forward, 2.f * z));
    oblong.parts.back().mirror = ModelPart::Mirror::X;

    if (_fill) oblong.parts.push_back(Slab({2.f * (x - _width), Thickness, 2.f * (z - _width)}, Vec3(0.f), *_fill));
    return oblong;
}

ModelPart ZoneRing::MarksAlong(Vec3 start, Vec3 along, float length) const {
    const int count = MarkCount(length);
    const float step = length / float(count);
    const Vec3 across = Axis::Right + Axis::Forward - along;
    const Vec3 size =
        along * std::min(_markLength, step * 0.6f) + across * (_width * 0.5f) + Axis::Up * 2.f * Thickness;
    ModelPart marks = Slab(size, start + along * (step * 0.5f), _markColor);
    marks.repeat = PartRepeat{count, along * step, Vec3(0.f)};
    return marks;
}

int ZoneRing::MarkCount(float length) const {
    return std::max(1, ToInt(std::round(length / _markSpacing)));
}

}  // namespace Tarnwick
