#pragma once

#include <vector>

#include "engine/types/TypeBuilder.h"
#include "engine/ui/layout/WidgetSpace.h"

namespace Engine {

/// One layer of an icon, in the icon's coordinates: x right and y down. docs/ui.md lists how content writes it.
/// Every kind of shape comes down to a polygon or a chain of segments, grown by a radius.
struct IconShape {
    enum class Mode {
        Over,    ///< Adds to the icon and to its silhouette.
        Inside,  ///< Shows only where the icon is painted already.
        Cut,     ///< Makes a hole.
    };

    static void Describe(TypeBuilder<IconShape>& type);

    /// Negative inside.
    float Distance(Vec2 point) const;
    Box Bounds() const;
    void Turn(Vec2 center, float degrees);

    std::vector<Vec2> points;
    bool isFilled = true;
    float radius = 0.f;
    Color fill;
    float shade = 0.f;
    float outline = 0.f;
    /// How far inwards from its rim it fades in.
    float blur = 0.f;
    Mode mode = Mode::Over;
    /// The number of copies, turned evenly about the icon's centre.
    int around = 1;
};

}  // namespace Engine
