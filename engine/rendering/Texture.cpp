/*
 * Holds a picture's pixels and keeps track of what the graphics device has yet to receive. While
 * the pixels are in main memory, Write changes them and widens one range of rows; once Uploaded
 * has let them go, it queues the written rectangles instead. The renderer takes the rows or the
 * writes first and calls Uploaded after that. Reset returns to the first state.
 */
#include "engine/rendering/Texture.h"

namespace Engine {
namespace {

void CheckHasPixels(const Texture& texture) {
    if (!texture.HasPixels()) throw std::logic_error("The texture's pixels are on the graphics device only.");
}

}  // namespace

Texture::Texture(int width, int height, PixelFormat format) : _format(format) {
    Reset(width, height);
}

void Texture::Reset(int width, int height) {
    if (width < 1 || height < 1) throw std::invalid_argument("A texture needs at least one pixel.");
    _width = width;
    _height = height;
    _pixels.assign(std::size_t(width) * std::size_t(height) * std::size_t(BytesPerPixel()), 0);
    // All rows count as changed, and writes queued for the old picture must not land on the new
    // one.
    _changedRows = {0, height};
    _writes.clear();
}

std::span<const std::uint8_t> Texture::Pixels() const {
    CheckHasPixels(*this);
    return _pixels;
}

Color Texture::PixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height) throw std::out_of_range("The pixel is outside the texture.");
    CheckHasPixels(*this);
    const std::uint8_t* pixel = &_pixels[(std::size_t(y) * _width + x) * BytesPerPixel()];
    const auto channel = [pixel](int index) { return float(pixel[index]) / 255.f; };
    if (_format == PixelFormat::Alpha) return Color().WithAlpha(channel(0));
    return {channel(0), channel(1), channel(2), channel(3)};
}

void Texture::SetOnlyDrawn(bool isOnlyDrawn) {
    if (!isOnlyDrawn) CheckHasPixels(*this);
    _isOnlyDrawn = isOnlyDrawn;
}

void Texture::Write(int x, int y, int width, int height, std::span<const std::uint8_t> pixels) {
    // Subtracting from the texture's sides cannot overflow, as adding x and width could.
    const bool fits = x >= 0 && y >= 0 && width >= 0 && height >= 0 && width <= _width - x && height <= _height - y;
    const std::size_t rowBytes = std::size_t(width) * BytesPerPixel();
    if (!fits || pixels.size() != rowBytes * height) throw std::out_of_range("The pixels do not fit the texture.");
    if (pixels.empty()) return;

    if (!HasPixels()) {
        // Earlier writes that this one covers need not be uploaded, so a texture written whole again and again keeps
        // one picture at most.
        std::erase_if(_writes, [&](const TextureWrite& earlier) {
            return earlier.x >= x && earlier.y >= y && earlier.x + earlier.width <= x + width &&
                   earlier.y + earlier.height <= y + height;
        });
        _writes.push_back({x, y, width, height, {pixels.begin(), pixels.end()}});
        return;
    }
    for (int row = 0; row < height; ++row) {
        std::copy_n(&pixels[row * rowBytes], rowBytes, &_pixels[(std::size_t(y + row) * _width + x) * BytesPerPixel()]);
    }
    auto& [first, end] = _changedRows;
    // An empty range must not pull the minimum down to 0: after a take, writing rows 10 to 12
    // gives {10, 13}, and row 4 then widens it to {4, 13}.
    first = first == end ? y : std::min(first, y);
    end = std::max(end, y + height);
}

std::pair<int, int> Texture::TakeChangedRows() const {
    return std::exchange(_changedRows, {});
}

std::vector<TextureWrite> Texture::TakeWrites() const {
    return std::exchange(_writes, {});
}

void Texture::Uploaded() const {
    // Assigning a new vector frees the memory, which clear() would hold on to.
    if (_isOnlyDrawn) _pixels = std::vector<std::uint8_t>();
}

}  // namespace Engine
