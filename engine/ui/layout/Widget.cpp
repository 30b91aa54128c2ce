/*
 * Turns anchors, pivots, offsets and sizes into places on the screen. SpaceOf climbs to the
 * nearest canvas, then places each object in its parent's space on the way back down; RoomFor
 * narrows that space to a cell when the parent has a grid. Positions are measured from the centre
 * of the space. Without a canvas that has a root space, an object has no space either.
 */
#include "engine/ui/layout/Widget.h"

#include "engine/content/ContentNode.h"
#include "engine/ui/layout/Canvas.h"
#include "engine/ui/layout/GridLayout.h"
#include "engine/ui/widgets/ScrollView.h"

namespace Engine {
namespace {

/// The part of its parent's widget that an object is anchored in, in units that are `zoom` of the parent's.
struct Room {
    Box box;
    float zoom = 1.f;
};

// The object must have a parent.
Room RoomFor(const SceneObject& object, const WidgetSpace& parent) {
    const auto* grid = object.Parent()->Find<GridLayout>();
    if (!grid) return {parent.LocalBox()};
    const auto* scroll = object.Parent()->Find<ScrollView>();
    if (!scroll) return {grid->CellOf(object, parent.size)};
    const float zoom = scroll->Zoom(parent.size);
    // The grid is laid out in zoomed units: at zoom 2, a parent 300 wide offers 150, and SpaceOf
    // multiplies the zoom back in.
    const Box cell = grid->CellOf(object, parent.size / zoom);
    const Vec2 shift(0.f, scroll->Shift(parent.size));
    return {{cell.min + shift, cell.max + shift}, zoom};
}

glm::mat2 TurnAndScaleOf(const SceneObject& object) {
    const Vec2 x = Vec2(object.LocalRotation() * Axis::Right);
    const Vec3 scale = object.LocalScale();
    // The second axis is the first turned a quarter left, so only the direction of the rotated x
    // axis counts.
    return {x * scale.x, Vec2(-x.y, x.x) * scale.y};
}

}  // namespace

void Anchor::Describe(TypeBuilder<Anchor>& type) {
    type.ReadWith([](const ContentNode& node) -> Anchor {
        if (node.IsList() && node.children.size() == 2) {
            return {{node.children[0].AsFloat(), node.children[1].AsFloat()}};
        }
        constexpr std::array names{"bottomLeft", "bottom",  "bottomRight", "left",    "center",
                                   "right",      "topLeft", "top",         "topRight"};
        const auto index = std::ranges::find(names, node.AsText()) - names.begin();
        if (index == std::ssize(names)) node.Fail(fmt::format("\"{}\" is not an anchor", node.AsText()));
        // The order of the names carries the meaning: "topLeft" has index 6, hence column 0 and
        // row 2, which gives (0, 1).
        return {Vec2(index % 3, index / 3) * 0.5f};
    });
}

void Widget::Describe(TypeBuilder<Widget>& type) {
    type.Field("anchor", &Widget::_anchor)
        .Field("pivot", &Widget::_pivot)
        .Field("offset", &Widget::_offset)
        .Field("size", &Widget::_size)
        .Field("blocksTouches", &Widget::_blocksTouches);
}

std::optional<WidgetSpace> Widget::SpaceOf(const SceneObject& object) {
    // Checked before the parent, so a nested canvas starts from its own root.
    if (const auto* canvas = object.Find<Canvas>()) return canvas->RootSpace();
    const auto parent = object.Parent() ? SpaceOf(*object.Parent()) : std::nullopt;
    if (!parent) return std::nullopt;
    return SpaceOf(object, *parent);
}

WidgetSpace Widget::SpaceOf(const SceneObject& object, const WidgetSpace& parent) {
    const auto [room, zoom] = RoomFor(object, parent);
    const glm::mat2 own = TurnAndScaleOf(object);
    Vec2 center = room.Center();
    Vec2 size = room.Size();
    if (const auto* widget = object.Find<Widget>()) {
        for (const int axis : {0, 1}) {
            const float extent = widget->_size[axis];
            // A positive extent is the size itself; zero or less is added to the room's. In a room
            // 300 wide, -20 gives 280, and -400 gives 0.
            size[axis] = extent > 0.f ? extent : std::max(size[axis] + extent, 0.f);
        }
        // Without a pivot, a widget 100 wide anchored right in a room 300 wide moves by 150 - 50 =
        // 100, so the right edges meet.
        center += widget->_anchor.In(room.Size()) + widget->_offset;
        // Without a pivot it is placed by the point that matches its anchor, and turns and scales about its centre.
        center -= widget->_pivot ? own * widget->_pivot->In(size) : widget->_anchor.In(size);
    }
    // The zoom goes into the position and axes, while the size stays in the widget's own units.
    return {parent.ToScreen(center * zoom), parent.axes * (own * zoom), size};
}

void Widget::SetScreenPosition(Vec2 position) {
    const auto parent = Object().Parent() ? SpaceOf(*Object().Parent()) : std::nullopt;
    if (!parent) return;
    const Vec2 offset = _offset + parent->ToLocal(position) - parent->ToLocal(SpaceOf(Object(), *parent).center);
    // A parent scaled to zero cannot be inverted and yields infinities or NaN. The sum exposes
    // either coordinate, and the former offset then stays.
    if (std::isfinite(offset.x + offset.y)) _offset = offset;
}

}  // namespace Engine
