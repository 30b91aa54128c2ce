#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace Engine {

/// `Rgba` has straight alpha. `Alpha` is one byte a pixel and is drawn as white.
enum class PixelFormat { Rgba, Alpha };

class Texture;

/// Either a texture or what was wrong with the image.
struct DecodedTexture {
    std::shared_ptr<Texture> texture;
    std::string error;
};

/// Rows of pixels written to a texture: `height` tightly packed rows of `width` pixels, from (`x`, `y`) on.
struct TextureWrite {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

/// A picture in main memory, top row first; texture coordinates run from (0, 0) at its top left to (1, 1). What has
/// changed is uploaded when it is next drawn, so a texture works the same with no graphics.
///
/// The pixels of a texture that is only drawn leave main memory once the graphics device has its own copy. Later
/// writes are then kept only until they are uploaded, and reading the pixels is a fault until a `Reset`.
class Texture : public Trackable {
public:
    /// Transparent. Throws `std::invalid_argument` for a side below 1.
    Texture(int width, int height, PixelFormat format = PixelFormat::Rgba);

    /// Reads a PNG or a JPEG.
    static DecodedTexture Decode(std::string_view bytes);
    std::string EncodePng() const;

    int Width() const { return _width; }
    int Height() const { return _height; }
    PixelFormat Format() const { return _format; }
    int BytesPerPixel() const { return _format == PixelFormat::Rgba ? 4 : 1; }
    /// Both throw `std::logic_error` when the pixels are on the graphics device only.
    std::span<const std::uint8_t> Pixels() const;
    Color PixelAt(int x, int y) const;

    /// Whether nothing but the graphics device reads the pixels. Throws `std::logic_error` when told otherwise after
    /// they have gone.
    bool IsOnlyDrawn() const { return _isOnlyDrawn; }
    void SetOnlyDrawn(bool isOnlyDrawn);
    bool HasPixels() const { return !_pixels.empty(); }

    /// Replaces a rectangle by tightly packed rows. Throws `std::out_of_range` when it or the bytes do not fit.
    void Write(int x, int y, int width, int height, std::span<const std::uint8_t> pixels);
    void Write(std::span<const std::uint8_t> pixels) { Write(0, 0, _width, _height, pixels); }
    /// Gives the texture another size and makes it transparent, with its pixels in main memory again.
    void Reset(int width, int height);

    /// For the renderer: the rows from `first` up to `second` that were written since the last call.
    std::pair<int, int> TakeChangedRows() const;
    /// For the renderer: what was written, in order, since the pixels left main memory and the last call.
    std::vector<TextureWrite> TakeWrites() const;
    /// For the renderer, once the graphics device holds all that it was handed: the pixels of a texture that is only
    /// drawn go.
    void Uploaded() const;

private:
    int _width = 0;
    int _height = 0;
    PixelFormat _format;
    bool _isOnlyDrawn = false;
    /// Empty once they have gone: a texture has at least one pixel.
    mutable std::vector<std::uint8_t> _pixels;
    mutable std::pair<int, int> _changedRows;
    mutable std::vector<TextureWrite> _writes;
};

/// A texture that something else, such as a video player, draws into while it is on show.
class RenderTexture final : public Texture {
public:
    RenderTexture(int width, int height) : Texture(width, height) {}
};

}  // namespace Engine
