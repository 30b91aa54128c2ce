/*
 * Turns PNG and JPEG bytes into a texture, and a texture into PNG bytes, by way of SDL_image.
 * Decode looks at the signature and at the size in the header before the library gets to decode
 * anything, then converts the result to RGBA and copies it row by row. It reports failure as text,
 * while EncodePng throws.
 */
#include <climits>

#include <SDL_image.h>

#include "engine/rendering/Color32.h"
#include "engine/rendering/Texture.h"

namespace Engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// A stream that appends to the text.
SDL_RWops WriterTo(std::string& text) {
    // The stream holds a bare pointer, so the text must outlive it.
    SDL_RWops stream{};
    stream.hidden.unknown.data1 = &text;
    stream.write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        // SDL expects the number of items written here, not of bytes.
        return count;
    };
    stream.seek = [](SDL_RWops* self, Sint64, int) {
        // Writes only append, so the position is the text's length, whatever was asked for.
        return Sint64(static_cast<std::string*>(self->hidden.unknown.data1)->size());
    };
    return stream;
}

/// A few kilobytes of image can claim gigabytes of pixels.
constexpr std::int64_t MostPixels = 4096 * 4096;

std::int64_t BigEndianAt(std::string_view bytes, std::size_t position, std::size_t length) {
    std::int64_t value = 0;
    // Without the cast, a char from 0x80 up could be negative and spoil the higher bits. The bytes
    // 01 00 give 256.
    for (std::size_t i = 0; i < length; ++i) value = value << 8 | static_cast<std::uint8_t>(bytes[position + i]);
    return value;
}

/// What the header says that the picture holds, when it says so before its data in the strict form.
std::optional<std::int64_t> DeclaredPixels(std::string_view bytes, bool isPng) {
    constexpr std::size_t PngSizeEnd = 24;
    if (isPng) {
        if (bytes.size() < PngSizeEnd) return std::nullopt;
        // An 8-byte signature and the first chunk's length and type, 4 bytes each, come before the
        // width.
        return BigEndianAt(bytes, 16, 4) * BigEndianAt(bytes, 20, 4);
    }
    // Starts behind the two bytes of the start marker. The 9 bytes cover the furthest read below,
    // the width at marker + 7.
    for (std::size_t marker = 2; marker + 9 <= bytes.size() && bytes[marker] == '\xff';) {
        const auto kind = static_cast<std::uint8_t>(bytes[marker + 1]);
        if (kind == 0xff) {
            // A marker may be padded with extra 0xff bytes.
            ++marker;
        } else if (kind == 0x01 || (kind >= 0xd0 && kind <= 0xd7)) {
            // These markers stand alone, with no length after them.
            marker += 2;
        } else if (kind >= 0xc0 && kind <= 0xcf && kind != 0xc4 && kind != 0xc8 && kind != 0xcc) {
            // A frame header: after the marker come two bytes of length and one of precision, then
            // the height and the width.
            return BigEndianAt(bytes, marker + 5, 2) * BigEndianAt(bytes, marker + 7, 2);
        } else {
            // The length counts its own two bytes but not the marker's, so a segment at 2 with
            // length 16 leads to 20.
            marker += 2 + static_cast<std::size_t>(BigEndianAt(bytes, marker + 2, 2));
        }
    }
    return std::nullopt;
}

}  // namespace

DecodedTexture Texture::Decode(std::string_view bytes) {
    // Images come from the network, so the library's other decoders stay out of reach.
    const bool isPng = bytes.starts_with("\x89PNG");
    const bool isJpeg = bytes.starts_with("\xff\xd8");
    if ((!isPng && !isJpeg) || bytes.size() > INT_MAX) return {nullptr, "The image is neither a PNG nor a JPEG."};
    // The decoders are lenient: they would go past a stray byte that stops this look, and find the size after it.
    const auto pixels = DeclaredPixels(bytes, isPng);
    if (!pixels) return {nullptr, "The image does not tell its size where it should."};
    if (*pixels > MostPixels) return {nullptr, "The image is too large to decode."};

    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    const Surface decoded(isPng ? IMG_LoadPNG_RW(stream) : IMG_LoadJPG_RW(stream), SDL_FreeSurface);
    SDL_RWclose(stream);
    const Surface rgba(decoded ? SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
                       SDL_FreeSurface);
    if (!rgba) return {nullptr, fmt::format("The image cannot be decoded: {}", SDL_GetError())};

    auto texture = std::make_shared<Texture>(rgba->w, rgba->h);
    for (int y = 0; y < rgba->h; ++y) {
        // The pitch may be larger than the row's pixels, so the picture cannot be copied in one
        // piece.
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + std::ptrdiff_t{y} * rgba->pitch;
        texture->Write(0, y, rgba->w, 1, {row, std::size_t(rgba->w) * 4});
    }
    return {texture, {}};
}

std::string Texture::EncodePng() const {
    std::vector<Color32> pixels;
    for (int y = 0; y < _height; ++y) {
        for (int x = 0; x < _width; ++x) pixels.emplace_back(PixelAt(x, y));
    }
    // The surface borrows the memory of `pixels`, which therefore has to live longer.
    const Surface surface(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), _width, _height, 32, _width * 4, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    std::string png;
    SDL_RWops stream = WriterTo(png);
    // The 0 keeps the library from freeing the stream, which is a local variable.
    if (!surface || IMG_SavePNG_RW(surface.get(), &stream, 0) != 0) throw std::runtime_error(SDL_GetError());
    return png;
}

}  // namespace Engine
