/*
 * Draws a string in up to two passes over one fitted layout: first the outlines with their drop,
 * then the faces. Each pass walks the lines and characters, gets a glyph picture from the atlas
 * through GlyphImage, and places it with the painter. The layout works in fractions of the font
 * size, the glyph pictures in whole pixels, and PaintText converts between the two.
 */
#include "engine/ui/painting/TextPainting.h"

#include "engine/text/TextLayout.h"

namespace Engine {
namespace {

/// One run over all the glyphs: the outlines, or the faces that go over them. Lengths are in pixels.
struct GlyphPass {
    int size;
    float outline;
    int drop;
    Color top;
    Color bottom;
};

const AtlasImage& GlyphImage(char32_t character, const GlyphPass& pass) {
    const int quarters = int(std::lround(pass.outline * 4.f));
    // The last number packs two values, so the drop must stay within 0 to 255, as PaintText clamps
    // it: 6 quarters and a drop of 3 give 6 * 256 + 3 = 1539.
    return ModuleOf<Atlas>().Get({&Font::BuiltIn(), int(character), pass.size, quarters << 8 | pass.drop}, [&] {
        const GlyphBitmap glyph = Font::BuiltIn().Rasterize(character, pass.size, float(quarters) / 4.f);
        Pixels pixels({glyph.size.x, glyph.size.y + pass.drop}, glyph.bearing);
        for (int i = 0; i < std::ssize(glyph.coverage); ++i) {
            // Smears each pixel down over the rows below it and keeps the strongest coverage, so
            // the drop is a solid extrusion and not a second copy.
            for (int down = 0; down <= pass.drop; ++down) {
                std::uint8_t& alpha = pixels.rgba[i + down * glyph.size.x].a;
                alpha = std::max(alpha, glyph.coverage[i]);
            }
        }
        return pixels;
    });
}

}  // namespace

void PaintText(const Painter& painter, std::string_view text, const Box& box, const TextFormat& format) {
    if (text.empty()) return;
    static const TextStyle plain;
    const TextStyle& style = format.style ? *format.style : plain;
    const Font& font = Font::BuiltIn();
    std::string shown(text);
    std::ranges::replace(shown, '0', 'O');  // The font's zero has a dot in it, and reads as an eight once it is bold.
    const auto layout = TextLayout::Fit(font, shown, format.fontSize, box.Size(), format.wrap, style.letterSpacing);

    const float pixel = 1.f / painter.PixelsPerUnit();
    const int size = std::max(ToInt(layout.fontSize / pixel + 0.5f), 1);
    // The rounded pixel size converted back to units, so that spacing matches the glyphs really
    // drawn: 10.3 units at 2 pixels each round to 21 pixels, or 10.5 units.
    const float em = float(size) * pixel;
    const float capHeight = font.CapHeight() * em;
    const float height = float(layout.lines.size() - 1) * TextLayout::LineHeight * em + capHeight;

    const auto paint = [&](const GlyphPass& pass) {
        // An alignment of 0 puts the last baseline on the bottom of the box, and 1 puts the first
        // line's capitals against its top. One line with capitals 20 high, centred in 0 to 100,
        // gets its baseline at 40.
        float baseline = Lerp(box.min.y + height, box.max.y, format.align.point.y) - capHeight;
        baseline += style.drop * em * 0.5f;
        for (const auto& line : layout.lines) {
            float x = Lerp(box.min.x, box.max.x - line.width * em, format.align.point.x);
            for (const char32_t character : line.characters) {
                const AtlasImage& image = GlyphImage(character, pass);
                // Only the drawn position is snapped; `x` keeps its fraction, so rounding does not
                // add up along the line.
                const Vec2 pen = painter.Snap({x, baseline});
                const Vec2 topLeft = pen + Vec2(image.origin) * pixel;
                const Box place{topLeft - Vec2(0.f, image.size.y) * pixel, topLeft + Vec2(image.size.x, 0.f) * pixel};
                const auto colorAt = [&](float y) {
                    return Lerp(pass.bottom, pass.top, Clamp01((y - pen.y) / capHeight));
                };
                painter.Picture(image, place, colorAt(place.max.y), colorAt(place.min.y));
                x += (font.Advance(character) + style.letterSpacing) * em;
            }
            baseline -= TextLayout::LineHeight * em;
        }
    };

    const Color color = format.color * style.color;
    // Outlines of the whole text go first, or a glyph's outline would cover the face of its
    // neighbour.
    if (style.outline > 0.f || style.drop > 0.f) {
        const Color outline = style.outlineColor.WithAlpha(style.outlineColor.a * color.a);
        const int drop = std::clamp(ToInt(style.drop * float(size) + 0.5f), 0, 255);
        paint({size, (style.weight + style.outline) * float(size), drop, outline, outline});
    }
    paint({size, style.weight * float(size), 0, color, Shaded(color, style.shade)});
}

}  // namespace Engine
