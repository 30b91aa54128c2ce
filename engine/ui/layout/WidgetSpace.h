#pragma once

#include "engine/core/Math.h"

namespace Engine {

/// An upright rectangle, y up.
struct Box {
    static Box Around(Vec2 center, Vec2 size) { return {center - size * 0.5f, center + size * 0.5f}; }

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool IsEmpty() const { return !(min.x < max.x && min.y < max.y); }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    Box Inset(float margin) const { return {min + margin, max - margin}; }
    Box Intersection(const Box& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }

    Vec2 min{0.f};
    Vec2 max{0.f};
};

/// Where a widget lies on the screen. Its own coordinates are canvas units from its centre.
struct WidgetSpace {
    Box LocalBox() const { return Box::Around(Vec2(0.f), size); }
    Vec2 ToScreen(Vec2 local) const { return center + axes * local; }
    /// Not finite for a widget that is scaled to nothing, so that it contains no point.
    Vec2 ToLocal(Vec2 screen) const { return glm::inverse(axes) * (screen - center); }
    bool Contains(Vec2 screen) const { return LocalBox().Contains(ToLocal(screen)); }
    /// The upright rectangle around it, in pixels.
    Box ScreenBox() const { return Box::Around(center, glm::abs(axes[0]) * size.x + glm::abs(axes[1]) * size.y); }

    Vec2 center{0.f};     ///< In pixels.
    glm::mat2 axes{1.f};  ///< The pixels of one unit along its x and its y.
    Vec2 size{0.f};       ///< In canvas units.
};

}  // namespace Engine
