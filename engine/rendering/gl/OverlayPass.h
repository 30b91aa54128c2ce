#pragma once

#include <unordered_map>

#include "engine/rendering/Overlay.h"
#include "engine/rendering/gl/RenderTarget.h"

namespace Engine::Gl {

/// Draws the overlay, and keeps a copy of each of its textures on the graphics device for as long as that lives.
class OverlayPass {
public:
    OverlayPass();

    /// Readies the driver for drawing onto the target, if nothing has been drawn yet.
    void Prepare(const Surface& target);
    void Draw(const Overlay& overlay, const Surface& target);

private:
    struct Shader {
        Shader();

        Program program;
        GLint screenSize;
    };
    struct Copy {
        Lifetime original;
        TextureName name;
        glm::ivec2 size{0};
    };

    /// Binds the target and the program, and turns blending on.
    void BeginDrawing(const Surface& target);
    /// Binds the texture to the slot's unit, and uploads what has changed of it.
    void Bind(std::size_t slot, const Texture& texture);

    Stream _stream;
    std::optional<Shader> _shader;
    std::unordered_map<const Texture*, Copy> _copies;
    const Texture _blankColored{1, 1, PixelFormat::Rgba};
    const Texture _blankWhite{1, 1, PixelFormat::Alpha};
};

}  // namespace Engine::Gl
