/*
 * Paints a panel from back to front: shadow, lower edge, face, gloss and outline, each left out
 * when its style value is 0 except the face. Without a style it is a single flat rounded box.
 */
#include "engine/ui/widgets/Panel.h"

#include "engine/ui/painting/Painter.h"

namespace Engine {
namespace {

constexpr float EdgeShade = 0.55f;
constexpr float ShadowOpacity = 0.3f;

}  // namespace

void PanelStyle::Describe(TypeBuilder<PanelStyle>& type) {
    type.Field("radius", &PanelStyle::radius)
        .Field("outline", &PanelStyle::outline)
        .Field("outlineColor", &PanelStyle::outlineColor)
        .Field("edge", &PanelStyle::edge)
        .Field("shade", &PanelStyle::shade)
        .Field("gloss", &PanelStyle::gloss)
        .Field("shadow", &PanelStyle::shadow);
}

void Panel::Describe(TypeBuilder<Panel>& type) {
    type.Base<Graphic>().Field("style", &Panel::_style).Field("radius", &Panel::_radius);
}

void Panel::Paint(Painter& painter) const {
    const Box bounds = painter.Bounds();
    const Color color = GetColor();
    if (!_style) return painter.RoundedBox(bounds, _radius.value_or(0.f), color, color);

    const PanelStyle& style = *_style;
    // The bounds are centred on the origin, so their maximum is half the size and the radius can
    // at most make round ends.
    const float radius = std::min({_radius.value_or(style.radius), bounds.max.x, bounds.max.y});
    // What shows only along the bottom is drawn only there: filled pixels are what a software renderer pays for.
    const auto paintLip = [&](const Box& box, float lipRadius, float height, Color lipColor) {
        Painter lip = painter;
        // The strip reaches up by the radius as well, to show behind the rounded lower corners of
        // what is painted over it. A shadow of 6 with a radius of 20 fills only the lowest 26
        // units.
        lip.Clip({box.min - 2.f, {box.max.x + 2.f, box.min.y + height + lipRadius}});
        lip.RoundedBox(box, lipRadius, lipColor, lipColor);
    };
    if (style.shadow > 0.f) {
        const Vec2 drop(0.f, style.shadow);
        paintLip({bounds.min - drop, bounds.max - drop}, radius, style.shadow,
                 style.outlineColor.WithAlpha(ShadowOpacity * color.a));
    }

    // The face ends half way under the outline, so that no seam shows between them.
    Box face = bounds.Inset(style.outline * 0.5f);
    const float faceRadius = radius - style.outline * 0.5f;
    if (style.edge > 0.f) {
        // Half the outline is added because the outline will cover that much of the edge. With an
        // outline of 4 and an edge of 6, the face starts at 2 and the edge ends at 10, so 6 stay
        // visible above the outline.
        const float height = style.edge + style.outline * 0.5f;
        // A shade of 0.5 gives the edge 0.85, and the cap keeps the amount within the range of
        // Shaded.
        paintLip(face, faceRadius, height, Shaded(color, std::min(EdgeShade + style.shade * 0.6f, 1.f)));
        face.min.y += height;
    }
    painter.RoundedBox(face, faceRadius, color, Shaded(color, style.shade));

    if (style.gloss > 0.f) {
        const float margin = style.outline * 0.5f + std::min(3.f, face.Size().y * 0.1f);
        Box gloss = face.Inset(margin);
        // Only the upper half of the face gets the gloss, which fades to a quarter of its opacity
        // downwards.
        gloss.min.y = face.Center().y;
        painter.RoundedBox(gloss, faceRadius - margin, Color().WithAlpha(style.gloss * color.a),
                           Color().WithAlpha(style.gloss * color.a * 0.25f));
    }
    // Comes last, as it has to cover the rims of the face and the edge.
    if (style.outline > 0.f) {
        painter.RoundedFrame(bounds, radius, style.outline, style.outlineColor);
    }
}

}  // namespace Engine
