#pragma once

#include "engine/rendering/Texture.h"
#include "engine/rendering/gl/GlObjects.h"

namespace Engine::Gl {

/// A framebuffer to draw on, its size and the internal format of its colours. Framebuffer 0 is the window.
struct Surface {
    GLuint framebuffer = 0;
    glm::ivec2 size{0};
    GLenum format = GL_RGBA8;

    void Bind() const;
    /// Not of a multisampled framebuffer.
    std::shared_ptr<Texture> Read() const;
    /// The colours, to a surface of the same size. A multisampled one is resolved on the way, which needs the target's
    /// format.
    void CopyTo(const Surface& target) const;
};

/// A picture to draw into.
class RenderTarget {
public:
    static constexpr int SampleCount = 4;

    RenderTarget(glm::ivec2 size, bool multisampled, GLenum format = GL_RGBA8);

    /// Makes the target anew unless it is there with that size, kind and format.
    static RenderTarget& Fit(std::optional<RenderTarget>& target, glm::ivec2 size, bool multisampled,
                             GLenum format = GL_RGBA8);

    glm::ivec2 Size() const { return _size; }
    Surface AsSurface() const { return {_framebuffer, _size, _format}; }
    /// Makes the depth buffer when first asked for.
    Surface WithDepth();
    /// A multisampled target's is a multisampled texture where the device has them, and 0 otherwise.
    GLuint ColorTexture() const { return _multisampled && !_samplesInTexture ? 0 : GLuint(_colorTexture); }

private:
    void Attach(GLuint renderbuffer, GLenum format, GLenum attachment) const;

    glm::ivec2 _size;
    bool _multisampled;
    bool _samplesInTexture;
    GLenum _format;
    FramebufferName _framebuffer;
    TextureName _colorTexture;
    RenderbufferName _colorSamples;
    std::optional<RenderbufferName> _depth;
};

}  // namespace Engine::Gl
