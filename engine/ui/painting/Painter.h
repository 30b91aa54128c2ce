#pragma once

#include <optional>

#include "engine/ui/layout/WidgetSpace.h"
#include "engine/ui/painting/Atlas.h"

namespace Engine {

class Overlay;

/// A deeper, more saturated shade of the colour; `amount` runs from 0 to 1.
Color Shaded(Color color, float amount);
/// The largest size of that shape that fits the room.
Vec2 Fitted(Vec2 shape, Vec2 room);

/// Adds shapes to the overlay, in one widget's coordinates. It is a small value: copy it to change its place, opacity
/// or clipping for a while. Whatever is neither scaled nor turned lands on whole pixels.
class Painter {
public:
    Painter(const WidgetSpace& space, float pixelsPerUnit);

    const WidgetSpace& Space() const { return _space; }
    Box Bounds() const { return _space.LocalBox(); }
    /// The canvas's, without the scale of any widget: a tween stretches a picture instead of making a new one.
    float PixelsPerUnit() const { return _pixelsPerUnit; }
    bool IsVisible() const;

    void MoveTo(const WidgetSpace& space);
    void Translate(Vec2 offset) { MoveTo({_space.ToScreen(offset), _space.axes, _space.size}); }
    void Scale(float factor) { MoveTo({_space.center, _space.axes * factor, _space.size}); }
    void Turn(float degrees);
    void Fade(float alpha) { _alpha *= alpha; }
    void Grey(float amount) { _grey = std::max(_grey, amount); }
    void Clip(const Box& box) { _clip = _clip ? _clip->Intersection(box) : box; }

    /// The nearest point that lies on a pixel's corner.
    Vec2 Snap(Vec2 point) const;
    void Picture(const AtlasImage& image, const Box& box, Color top, Color bottom) const;
    void RoundedBox(const Box& box, float radius, Color top, Color bottom) const;
    void RoundedFrame(const Box& box, float radius, float width, Color color) const;

private:
    void NineSlice(Box box, float radius, float frameWidth, Color top, Color bottom) const;
    Color Finish(Color color) const;

    Overlay* _overlay;
    WidgetSpace _space;
    float _pixelsPerUnit;
    float _alpha = 1.f;
    float _grey = 0.f;
    std::optional<Box> _clip;
};

}  // namespace Engine
