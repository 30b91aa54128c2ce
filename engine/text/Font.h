#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace Engine {

/// How much of each pixel a glyph covers, row by row from the top.
struct GlyphBitmap {
    glm::ivec2 size{0};
    /// From the pen on the baseline to the bitmap's top left, y up.
    glm::ivec2 bearing{0};
    std::vector<std::uint8_t> coverage;
};

/// A typeface from a font file. Its measures are fractions of the font size. Main thread only.
class Font final : public Trackable {
public:
    /// Throws `std::runtime_error` when the file is not a scalable font.
    explicit Font(const std::filesystem::path& file);
    ~Font() override;

    /// The font that labels are set in, loaded on first use.
    static Font& BuiltIn();

    const std::string& Name() const { return _name; }
    bool HasCharacter(char32_t character) const;
    float CapHeight() const { return _capHeight; }
    float Advance(char32_t character) const;
    /// The glyph at a size in pixels, grown by `outline` pixels on every side.
    GlyphBitmap Rasterize(char32_t character, int size, float outline) const;

private:
    struct Face;

    std::unique_ptr<Face> _face;
    std::string _name;
    float _capHeight = 0.7f;
};

}  // namespace Engine
