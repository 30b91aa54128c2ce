#pragma once

#include "engine/ui/painting/Atlas.h"
#include "engine/ui/painting/IconShape.h"
#include "engine/ui/painting/Sprite.h"

namespace Engine {

/// A sprite made of vector shapes, painted in order, with one outline around them all. It is rasterised once for each
/// pixel size that it is shown at.
class Icon final : public Sprite {
public:
    static void Describe(TypeBuilder<Icon>& type);

    void Draw(Painter& painter, const Box& box, Color color) const override;
    /// `scale` is the number of pixels to one of the icon's units.
    Pixels Rasterize(float scale) const;
    glm::ivec2 SizeAt(float scale) const;

private:
    void OnLoad() override;

    Vec2 _size{100.f};
    std::vector<IconShape> _shapes;
    /// Beyond this size it is stretched, which spares a large, soft picture the time of rasterising it.
    float _mostPixels = 1000.f;
    float _outline = 0.f;
    Color _outlineColor = Color::FromHex(0x241b3a);
};

}  // namespace Engine
