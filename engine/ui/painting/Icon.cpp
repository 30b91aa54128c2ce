/*
 * Turns vector shapes into a picture with straight alpha, at the pixel size a draw asks for.
 * Loading first spreads repeated shapes into copies; drawing then picks a size and leaves the
 * painting to the atlas, which runs it on another thread. Painting splits the rows into bands,
 * each with its own easel over one shared buffer. The shapes are read without a lock, so they must
 * not change while a picture is being made.
 */
#include "engine/ui/painting/Icon.h"

#include "engine/core/Parallel.h"
#include "engine/ui/painting/Painter.h"

namespace Engine {
namespace {

using Mode = IconShape::Mode;

/// A large icon is painted in bands of about so many pixels, by this many threads besides the caller at most.
constexpr int PixelsPerBand = 2048;
constexpr int MostHelpers = 7;

/// Some rows of an icon being painted, with premultiplied alpha. Rows are painted independently of each other.
class Easel {
public:
    Easel(std::span<Vec4> pixels, int width, glm::ivec2 rows, float scale)
        : _pixels(pixels), _width(width), _rows(rows), _scale(scale) {}

    void Paint(const IconShape& shape, float growth, Color top, Color bottom, Mode mode) {
        const Box bounds = shape.Bounds().Inset(-growth);
        // The extra pixels hold the soft rim. Clamping to this easel's rows keeps two threads from
        // writing the same pixel.
        const glm::ivec2 first = glm::max(glm::ivec2(bounds.min * _scale) - 1, {0, _rows.x});
        const glm::ivec2 end = glm::min(glm::ivec2(bounds.max * _scale) + 2, {_width, _rows.y});
        const float blur = std::max(shape.blur * _scale, 1.f);
        for (int y = first.y; y < end.y; ++y) {
            const float row = (float(y) + 0.5f) / _scale;
            const Color color = Lerp(top, bottom, Clamp01((row - bounds.min.y) / bounds.Size().y));
            for (int x = first.x; x < end.x;) {
                // A pixel centre right on the rim gets 0.5, so half coverage. Distance changes by
                // at most one pixel per step: at a depth of -5, this pixel and the next five are
                // blank and pass as one run.
                const float depth = 0.5f - (shape.Distance({(float(x) + 0.5f) / _scale, row}) - growth) * _scale;
                // Far from the rim, the next so many pixels are on the same side of it.
                const int stop = std::min(x + 1 + ToInt(std::max({-depth, depth - blur, 0.f})), end.x);
                const float coverage = shape.blur > 0.f ? glm::smoothstep(0.f, blur, depth) : Clamp01(depth);
                Blend(_pixels.subspan(y * _width + x, stop - x), color, coverage, mode);
                x = stop;
            }
        }
    }

private:
    // Inside scales the colour by the alpha beneath, which so stays as it is; Cut fades towards
    // nothing. At half strength, an alpha of 0.5 becomes 0.75 with Over, 0.5 with Inside and 0.25
    // with Cut.
    static void Blend(std::span<Vec4> run, Color color, float coverage, Mode mode) {
        if (coverage <= 0.f) return;
        const Vec4 opaque(color.r, color.g, color.b, 1.f);
        for (Vec4& pixel : run) {
            const float under = mode == Mode::Over ? 1.f : mode == Mode::Inside ? pixel.a : 0.f;
            pixel = Lerp(pixel, opaque * under, coverage * color.a);
        }
    }

    std::span<Vec4> _pixels;
    int _width;
    glm::ivec2 _rows;
    float _scale;
};

}  // namespace

void Icon::Describe(TypeBuilder<Icon>& type) {
    type.Base<Sprite>()
        .Field("size", &Icon::_size)
        .Field("outline", &Icon::_outline)
        .Field("outlineColor", &Icon::_outlineColor)
        .Field("mostPixels", &Icon::_mostPixels)
        .Field("shapes", &Icon::_shapes, Required{})
        .Check([](const Icon& icon) { return icon._size.x > 0.f && icon._size.y > 0.f && icon._mostPixels >= 1.f; },
               "an icon needs a size");
}

// Copies keep their shape's place in the painting order; an `around` of 4 puts them at 0, 90, 180
// and 270 degrees. They keep `around` too, so a second run would multiply them again.
void Icon::OnLoad() {
    for (const IconShape& shape : std::exchange(_shapes, {})) {
        for (int copy = 0; copy < shape.around; ++copy) {
            _shapes.push_back(shape);
            _shapes.back().Turn(_size * 0.5f, 360.f * float(copy) / float(shape.around));
        }
    }
}

void Icon::Draw(Painter& painter, const Box& box, Color color) const {
    const float longSide = std::max(_size.x, _size.y);
    const float wanted = Fitted(_size, box.Size()).x / _size.x * longSide * painter.PixelsPerUnit();
    const int pixels = ToInt(std::clamp(wanted + 0.5f, 1.f, _mostPixels));
    // Painted on other threads while the frame goes on, since a large icon takes a good part of a frame.
    const float scale = float(pixels) / longSide;
    // The scale comes from the whole number in the key, so one key means one picture. Rasterize
    // sizes its result with SizeAt as well, since the atlas rejects a picture of another size.
    const AtlasImage& image =
        ModuleOf<Atlas>().GetLater({this, pixels}, SizeAt(scale), [this, scale] { return Rasterize(scale); });

    // With 1500 pixels wanted and a limit of 1000, the picture is stretched by 1.5.
    const Vec2 size = Vec2(image.size) / painter.PixelsPerUnit() * std::max(wanted / _mostPixels, 1.f);
    const Vec2 corner = painter.Snap(box.Center() - size * 0.5f);
    painter.Picture(image, {corner, corner + size}, color, color);
}

glm::ivec2 Icon::SizeAt(float scale) const {
    return glm::max(glm::ivec2(_size * scale + 0.5f), 1);
}

Pixels Icon::Rasterize(float scale) const {
    Pixels result(SizeAt(scale));
    const glm::ivec2 size = result.size;
    std::vector<Vec4> painted(std::size_t(size.x * size.y));
    const auto paintRows = [&](int first, int end) {
        Easel easel(painted, size.x, {first, end}, scale);
        const auto paintOutline = [&](const IconShape& shape, float width, Mode mode) {
            easel.Paint(shape, width, _outlineColor, _outlineColor, mode);
        };
        // The common outline goes down before any fill, so that fills hide it where shapes meet.
        for (const IconShape& shape : _shapes) {
            if (_outline > 0.f && shape.mode == Mode::Over) paintOutline(shape, _outline, Mode::Over);
        }
        for (const IconShape& shape : _shapes) {
            if (shape.mode == Mode::Cut) {
                // This rim is wider than the hole; the cut below then clears its middle.
                if (_outline > 0.f) paintOutline(shape, _outline, Mode::Inside);
            } else if (shape.outline > 0.f) {
                paintOutline(shape, shape.outline, shape.mode);
            }
            easel.Paint(shape, 0.f, shape.fill, Shaded(shape.fill, shape.shade), shape.mode);
        }
    };
    // A large icon, such as a screen's backdrop, would hold up the frame that first shows it.
    const int bands = std::clamp(size.x * size.y / PixelsPerBand, 1, size.y);
    // A band ends where the next begins, so no row is missed or painted twice: 10 rows in 4 bands
    // split at 2, 5 and 7.
    ForEachInParallel(std::size_t(bands), MostHelpers, [&](std::size_t band) {
        paintRows(size.y * int(band) / bands, size.y * (int(band) + 1) / bands);
    });

    // A premultiplied 0.25 at alpha 0.5 becomes 0.5, stored as 128. The floor on alpha avoids a
    // division by zero.
    std::ranges::transform(painted, result.rgba.begin(), [](Vec4 pixel) {
        return glm::u8vec4(Vec4(Vec3(pixel) / std::max(pixel.a, 1e-4f), pixel.a) * 255.f + 0.5f);
    });
    return result;
}

}  // namespace Engine
