#pragma once

#include <optional>

#include "engine/scene/SceneObject.h"
#include "engine/ui/layout/WidgetSpace.h"

namespace Engine {

class Painter;

/// A point of a rectangle, from (0, 0) at its bottom left to (1, 1). Content writes the pair or a name: center, top,
/// bottom, left, right, topLeft, topRight, bottomLeft, bottomRight.
struct Anchor {
    static void Describe(TypeBuilder<Anchor>& type);

    /// The point in a rectangle of that size, from its centre.
    Vec2 In(Vec2 size) const { return (point - 0.5f) * size; }

    Vec2 point{0.5f};
};

/// A rectangle of the UI, anchored in its parent's; an object has at most one, and one without fills its parent.
/// It takes its scale and its turn about z from its object, whose position means nothing. Places are worked out when
/// they are asked for, so they are always current, and a UI that nobody draws or touches costs nothing.
class Widget : public Component {
public:
    static void Describe(TypeBuilder<Widget>& type);

    /// Where any object under a canvas lies. None outside a canvas, or while a world canvas is out of sight.
    static std::optional<WidgetSpace> SpaceOf(const SceneObject& object);
    /// The same, for one who knows where the object's parent lies.
    static WidgetSpace SpaceOf(const SceneObject& object, const WidgetSpace& parent);

    /// The offset from the anchor, in canvas units.
    Vec2 AnchoredPosition() const { return _offset; }
    void SetAnchoredPosition(Vec2 offset) { _offset = offset; }
    void SetAnchor(Vec2 point) { _anchor.point = point; }
    /// As laid out, in canvas units.
    Vec2 Size() const { return Space().size; }
    /// An extent of 0 or less stands for the parent's, less that much.
    void SetSize(Vec2 size) { _size = size; }

    /// Its centre, in pixels.
    Vec2 ScreenPosition() const { return Space().center; }
    void SetScreenPosition(Vec2 position);
    Box ScreenBox() const { return Space().ScreenBox(); }
    WidgetSpace Space() const { return SpaceOf(Object()).value_or(WidgetSpace()); }

    /// Whether it keeps touches from what lies under it. One whose object handles touches does so anyway.
    bool BlocksTouches() const { return _blocksTouches; }
    void SetBlocksTouches(bool blocks) { _blocksTouches = blocks; }

    /// Called while the component is enabled, before its object's children are drawn.
    virtual void Draw(Painter& /*painter*/) const {}

private:
    Anchor _anchor;
    std::optional<Anchor> _pivot;
    Vec2 _offset{0.f};
    Vec2 _size{0.f};
    bool _blocksTouches = false;
};

/// A component that changes how its object's widget and everything in it is drawn.
class IDrawModifier {
public:
    virtual ~IDrawModifier() = default;
    virtual void Modify(Painter& painter) const = 0;
};

}  // namespace Engine
