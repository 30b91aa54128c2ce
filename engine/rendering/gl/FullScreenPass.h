#pragma once

#include "engine/rendering/gl/RenderTarget.h"

namespace Engine::Gl {

/// A program that works out each pixel of a target from a picture, drawn as one triangle that covers the target.
class FullScreenPass {
public:
    /// The fragment shader and its defines, in that version of the shading language.
    explicit FullScreenPass(std::string_view fragmentShader, std::string_view defines = {}, int version = 300);

    /// The shader reads the texture, of that kind, from unit 0.
    void Draw(GLenum kind, GLuint texture, const Surface& target) const;

private:
    Program _program;
    Name<glGenVertexArrays, glDeleteVertexArrays> _noVertices;
};

}  // namespace Engine::Gl
