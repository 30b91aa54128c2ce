/*
 * Turns boxes, gradients and rounded shapes in a widget's local coordinates into textured
 * triangles on the overlay. Rounded boxes and frames go through NineSlice, which takes a mask from
 * the atlas and hands up to nine slices to Picture. Picture cuts each to the clip box, maps its
 * corners to the screen and passes their colours through Finish for grey and opacity. MoveTo
 * changes the space and carries the clip along, so translating, scaling and turning go through it.
 */
#include "engine/ui/painting/Painter.h"

#include "engine/rendering/Overlay.h"

namespace Engine {
namespace {

// Bounds a mask at 2 * 480 + 2 = 962 pixels a side.
constexpr int LargestRadius = 480;
/// From this many pixels on, leaving the texture out of a flat area is worth a draw call of its own.
constexpr float LargeArea = 30'000.f;

/// A disc or a ring, with two more rows and columns through its middle for the sides and the centre to stretch.
Pixels RoundMask(int radius, float frameWidth) {
    Pixels pixels(glm::ivec2(2 * radius + 2));
    for (int y = 0; y < pixels.size.y; ++y) {
        for (int x = 0; x < pixels.size.x; ++x) {
            // Distances count from the corner circle's centre, and the two middle columns come out
            // at -0.5, which the clamp below turns to 0. With radius 10, column 0 gives 9.5 and
            // thus a depth of 1, which is full coverage.
            const Vec2 fromCorner = glm::abs(Vec2(x, y) + 0.5f - float(radius + 1)) - 1.f;
            const float depth = float(radius) + 0.5f - glm::length(glm::max(fromCorner, 0.f));
            const float inner = frameWidth > 0.f ? Clamp01(depth - frameWidth) : 0.f;
            // The inner edge is never beyond the outer, so the value is never below 0 and adding a half rounds it.
            pixels.rgba[y * pixels.size.x + x].a =
                std::uint8_t((Clamp01(depth) - inner) * 255.f + 0.5f);  // NOLINT(bugprone-incorrect-roundings)
        }
    }
    return pixels;
}

}  // namespace

Color Shaded(Color color, float amount) {
    if (amount <= 0.f) return color;
    // Yellows turn towards orange, as a painter's would; merely darkened they look like mustard.
    const float warmth = Clamp01(std::min(color.r, color.g) - color.b);
    // Pure yellow has a warmth of 1, so the dimming is (-0.07, 0.88, 0.38): red hardly changes
    // while green falls, which gives the orange.
    const Vec3 dimming = 0.38f + warmth * Vec3(-0.45f, 0.5f, 0.f);
    const Vec3 deeper = glm::pow(Rgb(color), Vec3(1.f + 1.2f * amount)) * (1.f - dimming * amount);
    return {deeper.r, deeper.g, deeper.b, color.a};
}

// The tighter direction decides: a 200 by 100 shape in a 100 by 100 room is halved to 100 by 50.
// Both sides of the shape must be above 0, as they are divisors.
Vec2 Fitted(Vec2 shape, Vec2 room) {
    return shape * std::min(room.x / shape.x, room.y / shape.y);
}

Painter::Painter(const WidgetSpace& space, float pixelsPerUnit)
    : _overlay(&Overlay::Current()), _space(space), _pixelsPerUnit(pixelsPerUnit) {}

bool Painter::IsVisible() const {
    return _alpha > 0.f && std::abs(glm::determinant(_space.axes)) > 1e-6f;
}

void Painter::MoveTo(const WidgetSpace& space) {
    // Must run before `_space` is replaced, because the clip is still in the old coordinates. The
    // corners are sorted again since a turn can swap them; an empty clip is left out of that, as
    // sorting inverted corners would give it an area.
    if (_clip) {
        const Vec2 a = space.ToLocal(_space.ToScreen(_clip->min));
        const Vec2 b = space.ToLocal(_space.ToScreen(_clip->max));
        _clip = _clip->IsEmpty() ? Box() : Box{glm::min(a, b), glm::max(a, b)};
    }
    _space = space;
}

void Painter::Turn(float degrees) {
    const Vec2 x(std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees)));
    MoveTo({_space.center, _space.axes * glm::mat2(x, Vec2(-x.y, x.x)), _space.size});
}

Vec2 Painter::Snap(Vec2 point) const {
    // Anything left after taking away the plain canvas scale means a turn or a scale, and such
    // points stay unsnapped so that tweens move smoothly.
    const glm::mat2 rest = _space.axes - glm::mat2(_pixelsPerUnit);
    if (glm::length(rest[0]) + glm::length(rest[1]) > 1e-3f) return point;
    // A half goes down, and so does a hair above it: 10.5 becomes 10 and 10.6 becomes 11. Rounding
    // noise around a half therefore cannot make a shape jump by a pixel.
    return (glm::floor(_space.ToScreen(point) + 0.499f) - _space.center) / _pixelsPerUnit;
}

void Painter::Picture(const AtlasImage& image, const Box& box, Color top, Color bottom) const {
    const Box shown = _clip ? box.Intersection(*_clip) : box;
    if (shown.IsEmpty()) return;
    const auto corner = [&](float x, float y) -> OverlayVertex {
        // Measured in the whole box, not the clipped one, so clipping cuts the picture and its
        // gradient instead of squeezing them. Cut at half its width, a box ends at half the
        // texture.
        const Vec2 fraction = Vec2(x - box.min.x, box.max.y - y) / box.Size();
        return {_space.ToScreen({x, y}), glm::mix(image.uvTopLeft, image.uvBottomRight, fraction),
                Color32(Finish(Lerp(top, bottom, fraction.y)))};
    };
    const std::array corners{corner(shown.min.x, shown.min.y), corner(shown.max.x, shown.min.y),
                             corner(shown.max.x, shown.max.y), corner(shown.min.x, shown.max.y)};
    constexpr std::array<std::uint32_t, 6> indices{0, 1, 2, 0, 2, 3};
    _overlay->AddTriangles(image.texture, corners, indices);
}

void Painter::RoundedBox(const Box& box, float radius, Color top, Color bottom) const {
    NineSlice(box, radius, 0.f, top, bottom);
}

void Painter::RoundedFrame(const Box& box, float radius, float width, Color color) const {
    // NineSlice leaves the middle slice of a frame empty, so the band has to fit inside the corner
    // and side slices, with a pixel to spare.
    NineSlice(box, std::max(radius, width + 1.f / _pixelsPerUnit), width, color, color);
}

void Painter::NineSlice(Box box, float radius, float frameWidth, Color top, Color bottom) const {
    // Rounded before snapping, so that a moving panel keeps its mask.
    const int fitting = ToInt(std::min(box.Size().x, box.Size().y) * _pixelsPerUnit * 0.5f);
    const int pixels = std::clamp(std::min(ToInt(radius * _pixelsPerUnit + 0.5f), fitting), 1, LargestRadius);
    box = {Snap(box.min), Snap(box.max)};
    if (box.IsEmpty()) return;
    // Widths are rounded to quarter pixels, and the mask is made from the rounded value, so that
    // equal keys mean equal masks: 1.3 pixels become 5 quarters, or 1.25.
    const int quarters = ToInt(frameWidth * _pixelsPerUnit * 4.f + 0.5f);
    const AtlasImage& mask =
        ModuleOf<Atlas>().Get({nullptr, pixels, quarters}, [&] { return RoundMask(pixels, float(quarters) / 4.f); });

    // The outer lines reach half a pixel into the mask's transparent rim, which smooths the edges of a turned panel.
    const float rim = 0.5f / _pixelsPerUnit;
    const Vec2 corner = glm::min(Vec2(float(pixels) / _pixelsPerUnit), box.Size() * 0.5f);
    const std::array xs{box.min.x - rim, box.min.x + corner.x, box.max.x - corner.x, box.max.x + rim};
    const std::array ys{box.max.y + rim, box.max.y - corner.y, box.min.y + corner.y, box.min.y - rim};
    const auto side = float(mask.size.x);
    // For a radius of 10 the mask is 22 wide and the first slice spans -0.5 to 10, which is 10.5
    // texels for 10.5 pixels, so corners are not stretched. The middle slice starts and ends at
    // 11, which repeats the centre line.
    const std::array starts{-0.5f, side * 0.5f, side - float(pixels)};
    const std::array ends{float(pixels), side * 0.5f, side + 0.5f};
    const auto uvAt = [&](float x, float y) { return glm::mix(mask.uvTopLeft, mask.uvBottomRight, Vec2(x, y) / side); };
    const auto colorAt = [&](float y) { return Lerp(bottom, top, Clamp01((y - box.min.y) / box.Size().y)); };

    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Box slice{{xs[column], ys[row + 1]}, {xs[column + 1], ys[row]}};
            AtlasImage part{.texture = mask.texture,
                            .uvTopLeft = uvAt(starts[column], starts[row]),
                            .uvBottomRight = uvAt(ends[column], ends[row])};
            // A frame has nothing in the middle. A filled mask is fully opaque there, so a large
            // middle can go without its texture and look the same.
            if (row == 1 && column == 1) {
                if (frameWidth > 0.f) continue;
                if (slice.Size().x * slice.Size().y * _pixelsPerUnit * _pixelsPerUnit > LargeArea)
                    part.texture = nullptr;
            }
            Picture(part, slice, colorAt(slice.max.y), colorAt(slice.min.y));
        }
    }
}

Color Painter::Finish(Color color) const {
    const float light = 0.85f * (0.3f * color.r + 0.55f * color.g + 0.15f * color.b);
    return Lerp(color, {light, light, light * 1.1f}, _grey).WithAlpha(color.a * _alpha);
}

}  // namespace Engine
