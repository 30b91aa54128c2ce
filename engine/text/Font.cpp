/*
 * Reads a font through FreeType and gives out measures and glyph bitmaps. The constructor opens
 * the library, the face and a stroker that later calls share. Measures are taken in unscaled font
 * units and divided by the em size, whereas Rasterize sets a pixel size on the face for each
 * glyph. Advances are cached on first use, so even const calls change shared state.
 */
#include "engine/text/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_STROKER_H

namespace Engine {
namespace {

template <class Handle, auto Release>
using Owned = std::unique_ptr<std::remove_pointer_t<Handle>, decltype([](Handle handle) { Release(handle); })>;

}  // namespace

// Members are destroyed in reverse order, and this order matters: FT_Done_FreeType also frees the
// library's faces, so the face and the stroker must go before it.
struct Font::Face {
    Owned<FT_Library, FT_Done_FreeType> library;
    Owned<FT_Face, FT_Done_Face> face;
    Owned<FT_Stroker, FT_Stroker_Done> stroker;
    std::unordered_map<char32_t, float> advances;
};

Font::Font(const std::filesystem::path& file) : _face(std::make_unique<Face>()) {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    FT_Stroker stroker = nullptr;
    const bool opened = FT_Init_FreeType(&library) == 0 && FT_New_Face(library, file.c_str(), 0, &face) == 0 &&
                        FT_Stroker_New(library, &stroker) == 0;
    // Stored before the check, so that whatever was opened is released when the constructor
    // throws. Handles that stayed null are skipped by unique_ptr.
    _face->library.reset(library);
    _face->face.reset(face);
    _face->stroker.reset(stroker);
    if (!opened || !FT_IS_SCALABLE(face))
        throw std::runtime_error(fmt::format("Cannot read the font {}", file.string()));

    _name = file.stem().string();
    // The top of an H above the baseline: 1400 units in an em of 2000 give 0.7. If the glyph
    // cannot be loaded, the default stays.
    if (FT_Load_Char(face, 'H', FT_LOAD_NO_SCALE) == 0) {
        _capHeight = float(face->glyph->metrics.horiBearingY) / float(face->units_per_EM);
    }
}

Font::~Font() = default;

Font& Font::BuiltIn() {
    static Font font(TARNWICK_FONT_FILE);
    return font;
}

bool Font::HasCharacter(char32_t character) const {
    return FT_Get_Char_Index(_face->face.get(), character) != 0;
}

float Font::Advance(char32_t character) const {
    // A new entry starts at 0, which stays if FreeType gives no advance. A character the font
    // lacks has glyph index 0 and gets the advance of the missing-glyph shape.
    const auto [entry, isNew] = _face->advances.try_emplace(character);
    if (isNew) {
        FT_Face face = _face->face.get();
        FT_Fixed advance = 0;
        FT_Get_Advance(face, FT_Get_Char_Index(face, character), FT_LOAD_NO_SCALE, &advance);
        entry->second = float(advance) / float(face->units_per_EM);
    }
    return entry->second;
}

GlyphBitmap Font::Rasterize(char32_t character, int size, float outline) const {
    FT_Face face = _face->face.get();
    FT_Glyph glyph = nullptr;
    if (FT_Set_Pixel_Sizes(face, 0, FT_UInt(size)) != 0 ||
        FT_Load_Char(face, character, FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING) != 0 ||
        FT_Get_Glyph(face->glyph, &glyph) != 0) {
        return {};
    }
    if (outline > 0.f) {
        // The radius is in 64ths of a pixel, so 1.5 pixels become 96.
        FT_Stroker_Set(_face->stroker.get(), FT_Fixed(outline * 64.f), FT_STROKER_LINECAP_ROUND,
                       FT_STROKER_LINEJOIN_ROUND, 0);
        // Replaces the glyph with its outer border alone, which fills to a grown shape, and frees
        // the old one.
        FT_Glyph_StrokeBorder(&glyph, _face->stroker.get(), false, true);
    }
    const bool rendered = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0;
    // Taken over only now, because the calls above may put another glyph behind the pointer. If
    // rendering fails, the unconverted glyph is still released here.
    const Owned<FT_Glyph, FT_Done_Glyph> owner(glyph);
    if (!rendered) return {};

    const auto& drawn = *reinterpret_cast<FT_BitmapGlyph>(glyph);
    GlyphBitmap result{{drawn.bitmap.width, drawn.bitmap.rows}, {drawn.left, drawn.top}, {}};
    for (int row = 0; row < result.size.y; ++row) {
        // Rows lie `pitch` bytes apart, which may exceed the width, so they are copied one by one
        // without padding.
        const std::uint8_t* start = drawn.bitmap.buffer + row * drawn.bitmap.pitch;
        result.coverage.insert(result.coverage.end(), start, start + result.size.x);
    }
    return result;
}

}  // namespace Engine
