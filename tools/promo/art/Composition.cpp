/*
 * Turns each ad layer into a premultiplied sprite once, so that making a frame is only a matter of
 * blending sprites. The constructor paints the still layers at the bottom into a backdrop and
 * keeps a sprite for every layer from the first moving one up. FrameAt copies the backdrop and
 * draws those sprites over it in order, asking the layer for a pose at the given time. The kept
 * entries point at the caller's layers, so that vector must outlive the composition and stay
 * unchanged.
 */
#include "tools/promo/art/Composition.h"

#include "engine/text/Font.h"
#include "engine/ui/painting/Painter.h"

namespace PromoArt {
namespace {

// Fractions of the font size.
constexpr float LetterWeight = 0.016f;
constexpr float OutlineWidth = 0.11f;
constexpr float OutlineDrop = 0.07f;
constexpr float LetterSpacing = 0.03f;

// Expects `over` premultiplied and on a scale of 0 to 255. The 0.49 makes the truncation round:
// half-opaque black, alpha 127.5, over opaque white gives 127.99, stored as 127, and an alpha of
// 255.49, stored as 255.
void Blend(glm::u8vec4& pixel, Vec4 over) {
    pixel = glm::u8vec4(over + Vec4(pixel) * (1.f - over.a / 255.f) + 0.49f);
}

// The result takes its scale from `coverage`. PictureOf passes 0 to 1 because it multiplies by
// pixels of 0 to 255, while LetteringOf hands the glyph's coverage on for Blend.
Vec4 Premultiplied(Color color, float coverage) {
    return Vec4(color.r, color.g, color.b, 1.f) * (color.a * coverage);
}

Bitmap PictureOf(const Icon& icon, float scale, Color tint) {
    const Pixels straight = icon.Rasterize(scale);
    Bitmap bitmap(straight.size);
    std::ranges::transform(straight.rgba, bitmap.pixels.begin(), [&](glm::u8vec4 pixel) {
        return glm::u8vec4(Vec4(Vec3(pixel), 255.f) * Premultiplied(tint, static_cast<float>(pixel.a) / 255.f) + 0.5f);
    });
    return bitmap;
}

// The bitmap is one font size wider than the text, half on each side, which leaves room for the
// outline. Capitals are centred on its middle row: at size 100 and a cap height of 0.7, the
// baseline is at 135 and their tops at 65.
Bitmap LetteringOf(const AdLayer& layer, float size) {
    const Font& font = Font::BuiltIn();
    const auto advance = [&](char letter) { return (font.Advance(letter) + LetterSpacing) * size; };
    float width = 0.f;
    for (const char letter : layer.text) width += advance(letter);
    Bitmap bitmap(glm::ivec2(Vec2(width + size, size * 2.f)));

    const auto write = [&](float growth, float drop, Color top, Color bottom) {
        Vec2 pen(size * 0.5f, size * (1.f + font.CapHeight() * 0.5f + drop));
        for (const char letter : layer.text) {
            const GlyphBitmap glyph = font.Rasterize(letter, ToInt(size), growth * size);
            const glm::ivec2 corner(ToInt(pen.x) + glyph.bearing.x, ToInt(pen.y) - glyph.bearing.y);
            for (int y = 0; y < glyph.size.y; ++y) {
                // Uses the row in the bitmap, not in the glyph, so that all letters share one
                // gradient. At size 100 it is `top` down to row 60, halfway at 110 and `bottom`
                // from 160.
                const Color color = Lerp(top, bottom, Clamp01(static_cast<float>(corner.y + y) / size - 0.6f));
                for (int x = 0; x < glyph.size.x; ++x) {
                    Blend(bitmap.pixels.at((corner.y + y) * bitmap.size.x + corner.x + x),
                          Premultiplied(color, glyph.coverage[y * glyph.size.x + x]));
                }
            }
            pen.x += advance(letter);
        }
    };
    // Later passes cover earlier ones: the lowered outline first, then the outline in place, then
    // the letters.
    for (const float drop : {OutlineDrop, 0.f}) write(OutlineWidth, drop, layer.outline, layer.outline);
    write(LetterWeight, 0.f, layer.color, layer.color == Color() ? layer.color : Shaded(layer.color, 0.5f));
    return bitmap;
}

// A picture takes precedence over text, and `over` counts only with a picture. It is centred on
// the picture and cut off at its edges.
Bitmap SpriteOf(const AdLayer& layer, float scale) {
    if (!layer.picture) return LetteringOf(layer, layer.size * scale);
    Bitmap sprite = PictureOf(*layer.picture, layer.size * scale, layer.color);
    if (layer.over) sprite.Draw(PictureOf(*layer.over, layer.size * scale, {}), {.offset = Vec2(sprite.size) * 0.5f});
    return sprite;
}

}  // namespace

// Walks the pixels of the frame and maps each back into the sprite, so that turning or enlarging
// leaves no holes.
void Bitmap::Draw(const Bitmap& sprite, const Pose& pose) {
    // Also keeps the matrix below invertible.
    if (pose.scale < 0.01f || pose.alpha <= 0.f) return;
    const Vec2 half = Vec2(sprite.size) * 0.5f;
    const Vec2 right(std::cos(glm::radians(pose.turn)), std::sin(glm::radians(pose.turn)));
    const glm::mat2 toFrame = glm::mat2(right, Vec2(-right.y, right.x)) * pose.scale;
    const glm::mat2 toSprite = glm::inverse(toFrame);
    // Half the size of the upright box around the turned sprite. A half size of (50, 20) turned by
    // 90 degrees reaches (20, 50).
    const Vec2 reach = glm::abs(toFrame[0]) * half.x + glm::abs(toFrame[1]) * half.y;
    const glm::ivec2 first = glm::max(glm::ivec2(glm::round(pose.offset - reach)), 0);
    const glm::ivec2 end = glm::min(glm::ivec2(glm::round(pose.offset + reach)), size);

    const auto texel = [&](int x, int y) {
        return x < 0 || y < 0 || x >= sprite.size.x || y >= sprite.size.y ? Vec4(0.f)
                                                                          : Vec4(sprite.pixels[y * sprite.size.x + x]);
    };
    // What is only shifted lands on whole pixels, which is sharper and several times as fast.
    const bool isShifted = pose.scale == 1.f && pose.turn == 0.f;
    const glm::ivec2 corner(glm::round(pose.offset - half));
    for (int y = first.y; y < end.y; ++y) {
        for (int x = first.x; x < end.x; ++x) {
            Vec4 color;
            if (isShifted) {
                color = texel(x - corner.x, y - corner.y);
            } else {
                // One is added so that truncating rounds down just outside the sprite too.
                const Vec2 point = glm::max(toSprite * (Vec2(x, y) + 0.5f - pose.offset) + half + 0.5f, 0.f);
                // With x at 3.25, `next` is 3 and the weight 0.25, so texel 2 counts for three
                // quarters and texel 3 for one.
                const glm::ivec2 next(point);
                const Vec2 weight = point - Vec2(next);
                color = glm::mix(glm::mix(texel(next.x - 1, next.y - 1), texel(next.x, next.y - 1), weight.x),
                                 glm::mix(texel(next.x - 1, next.y), texel(next.x, next.y), weight.x), weight.y);
            }
            if (color.a > 0.f) Blend(pixels[y * size.x + x], color * pose.alpha);
        }
    }
}

Composition::Composition(const std::vector<AdLayer>& layers, glm::ivec2 size, float scale)
    : _scale(scale), _backdrop(Vec2(size) * scale) {
    for (const AdLayer& layer : layers) {
        // Once one layer moves, even still ones above it are kept apart, or they would end up
        // beneath it.
        if (_layers.empty() && !layer.Moves()) {
            Draw(_backdrop, layer, SpriteOf(layer, scale), 0.f);
        } else {
            _layers.emplace_back(&layer, SpriteOf(layer, scale));
        }
    }
}

Bitmap Composition::FrameAt(float time) const {
    Bitmap frame = _backdrop;
    for (const auto& [layer, sprite] : _layers) Draw(frame, *layer, sprite, time);
    return frame;
}

void Composition::Draw(Bitmap& frame, const AdLayer& layer, const Bitmap& sprite, float time) const {
    for (std::size_t copy = 0; copy < layer.at.size(); ++copy) {
        Pose pose = layer.PoseAt(time, copy);
        // Only the offset is scaled, since the sprite was already rasterised at this scale.
        pose.offset *= _scale;
        frame.Draw(sprite, pose);
    }
}

}  // namespace PromoArt
