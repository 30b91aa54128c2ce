/*
 * Shows a model as a square sprite with an outline around its silhouette. Drawing picks a side in
 * pixels and asks the atlas for that picture; on a miss it is rendered and outlined at once,
 * within the call.
 */
#include "engine/ui/painting/ModelSprite.h"

#include "engine/ui/painting/Painter.h"

namespace Engine {

void ModelSprite::Describe(TypeBuilder<ModelSprite>& type) {
    type.Base<Sprite>()
        .Field("model", &ModelSprite::_model, Required{})
        .Field("turn", &ModelSprite::_turn)
        .Field("outline", &ModelSprite::_outline)
        .Field("outlineColor", &ModelSprite::_outlineColor);
}

void ModelSprite::Draw(Painter& painter, const Box& box, Color color) const {
    const Vec2 size = Fitted(Vec2(1.f), box.Size());
    // Outside these limits the picture is scaled to fit. The lower one leaves the model room: a
    // side of 8 with the widest outline has margins of 2 and 4 pixels between them.
    const int side = std::clamp(ToInt(size.x * painter.PixelsPerUnit() + 0.5f), 8, 768);
    const AtlasImage& image = ModuleOf<Atlas>().Get({this, side}, [&] { return Rasterize(side); });
    const Vec2 corner = painter.Snap(box.Center() - size * 0.5f);
    painter.Picture(image, {corner, painter.Snap(corner + size)}, color, color);
}

Pixels ModelSprite::Rasterize(int side) const {
    const float width = std::clamp(_outline, 0.f, 0.2f) * float(side);
    const int margin = int(std::ceil(width));
    const int inner = side - 2 * margin;
    const auto picture = RenderIcon(*_model, {inner, _turn});
    // Pixels beyond the render count as transparent, so a model that touches its edge still has a
    // rim there.
    const auto at = [&](int x, int y) {
        return x < 0 || y < 0 || x >= inner || y >= inner ? Color().WithAlpha(0.f) : picture->PixelAt(x, y);
    };

    // The outline is a disc stamped on each pixel of the model's rim.
    std::vector<float> outline(std::size_t(side * side));
    for (int i = 0; i < inner * inner; ++i) {
        const int x = i % inner;
        const int y = i / inner;
        const float alpha = at(x, y).a;
        // Skips empty pixels and those whose four neighbours are all opaque, which spares the
        // interior the costly stamping.
        if (alpha <= 0.f || at(x - 1, y).a * at(x + 1, y).a * at(x, y - 1).a * at(x, y + 1).a >= 1.f) continue;
        for (int dy = -margin; dy <= margin; ++dy) {
            for (int dx = -margin; dx <= margin; ++dx) {
                float& covered = outline[(y + margin + dy) * side + x + margin + dx];
                // With a width of 3, an opaque pixel covers fully up to distance 3 and fades out
                // at 4. Taking the maximum keeps overlapping discs from adding up.
                covered = std::max(covered, Clamp01(width + alpha - glm::length(Vec2(dx, dy))));
            }
        }
    }

    Pixels pixels{glm::ivec2(side)};
    for (int i = 0; i < side * side; ++i) {
        const Color model = at(i % side - margin, i / side - margin);
        // The model lies over the outline: with both at 0.5 the alpha is 0.75, and the model gives
        // two thirds of the colour.
        const float alpha = Lerp(outline[i], 1.f, model.a);
        const Color color = Lerp(_outlineColor, model, alpha > 0.f ? model.a / alpha : 0.f);
        pixels.rgba[i] = Vec4(color.r, color.g, color.b, alpha) * 255.f + 0.5f;
    }
    return pixels;
}

}  // namespace Engine
