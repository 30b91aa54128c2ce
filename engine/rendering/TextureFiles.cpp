#include <climits>

#include <SDL_image.h>

#include "engine/rendering/Color32.h"
#include "engine/rendering/Texture.h"

namespace Engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// A stream that appends to the text.
SDL_RWops WriterTo(std::string& text) {
    SDL_RWops stream{};
    stream.hidden.unknown.data1 = &text;
    stream.write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    stream.seek = [](SDL_RWops* self, Sint64, int) {
        return Sint64(static_cast<std::string*>(self->hidden.unknown.data1)->size());
    };
    return stream;
}

}  // namespace

DecodedTexture Texture::Decode(std::string_view bytes) {
    // Images come from the network, so the library's other decoders stay out of reach.
    const bool isPng = bytes.starts_with("\x89PNG");
    const bool isJpeg = bytes.starts_with("\xff\xd8");
    if ((!isPng && !isJpeg) || bytes.size() > INT_MAX) return {nullptr, "The image is neither a PNG nor a JPEG."};

    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    const Surface decoded(isPng ? IMG_LoadPNG_RW(stream) : IMG_LoadJPG_RW(stream), SDL_FreeSurface);
    SDL_RWclose(stream);
    const Surface rgba(decoded ? SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
                       SDL_FreeSurface);
    if (!rgba) return {nullptr, fmt::format("The image cannot be decoded: {}", SDL_GetError())};

    auto texture = std::make_shared<Texture>(rgba->w, rgba->h);
    for (int y = 0; y < rgba->h; ++y) {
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
    const Surface surface(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), _width, _height, 32, _width * 4, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    std::string png;
    SDL_RWops stream = WriterTo(png);
    if (!surface || IMG_SavePNG_RW(surface.get(), &stream, 0) != 0) throw std::runtime_error(SDL_GetError());
    return png;
}

}  // namespace Engine
