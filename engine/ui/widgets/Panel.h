#pragma once

#include "engine/content/DataAsset.h"
#include "engine/ui/widgets/Graphic.h"

namespace Engine {

/// The look of a panel in any colour. Lengths are in canvas units.
struct PanelStyle final : DataAsset {
    static void Describe(TypeBuilder<PanelStyle>& type);

    float radius = 0.f;
    float outline = 0.f;
    Color outlineColor{0.f, 0.f, 0.f, 1.f};
    /// The height of the darker lip along the bottom.
    float edge = 0.f;
    /// How much deeper the colour is at the bottom than at the top, from 0 to 1.
    float shade = 0.f;
    /// The opacity of the highlight over the upper half.
    float gloss = 0.f;
    /// How far a soft shadow shows below it.
    float shadow = 0.f;
};

/// A rounded rectangle: flat without a style.
class Panel final : public Graphic {
public:
    static void Describe(TypeBuilder<Panel>& type);

    /// Overrides the style's.
    void SetRadius(float radius) { _radius = radius; }

private:
    void Paint(Painter& painter) const override;

    Ref<PanelStyle> _style;
    std::optional<float> _radius;
};

}  // namespace Engine
