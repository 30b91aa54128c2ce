#pragma once

#include "tools/promo/art/PromoApp.h"

namespace PromoArt {

/// RGBA with premultiplied alpha, top row first.
struct Bitmap {
    explicit Bitmap(glm::ivec2 size) : size(size), pixels(static_cast<std::size_t>(size.x * size.y)) {}

    /// Lays another bitmap over this one, with its centre at the pose's offset.
    void Draw(const Bitmap& sprite, const Pose& pose);
    const std::uint8_t* Bytes() const { return &pixels.front().r; }

    glm::ivec2 size;
    std::vector<glm::u8vec4> pixels;
};

/// Layers that have been rasterised once, on the main thread, so that any thread can put a frame together quickly.
class Composition {
public:
    /// `scale` is the number of pixels to one of the layers' units.
    Composition(const std::vector<AdLayer>& layers, glm::ivec2 size, float scale);

    Bitmap FrameAt(float time) const;

private:
    void Draw(Bitmap& frame, const AdLayer& layer, const Bitmap& sprite, float time) const;

    float _scale;
    /// The layers below the first that moves.
    Bitmap _backdrop;
    std::vector<std::pair<const AdLayer*, Bitmap>> _layers;
};

}  // namespace PromoArt
