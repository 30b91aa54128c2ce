#pragma once

#include "engine/rendering/Texture.h"
#include "engine/rendering/gl/GlObjects.h"

namespace Engine::Gl {

/// A picture to draw into. It gets a depth buffer when one is first asked for.
class RenderTarget {
public:
    RenderTarget(glm::ivec2 size, bool multisampled);

    /// Makes the target anew unless it is there with that size and kind.
    static RenderTarget& Fit(std::optional<RenderTarget>& target, glm::ivec2 size, bool multisampled);

    glm::ivec2 Size() const { return _size; }
    GLuint Framebuffer() const { return _framebuffer; }
    void Bind() const;
    void BindWithDepth();
    /// Resolves the samples on the way. Framebuffer 0 is the window.
    void CopyTo(GLuint framebuffer) const;

    // Not for a multisampled target.
    GLuint ColorTexture() const { return _colorTexture; }
    std::shared_ptr<Texture> Read() const;

private:
    void Attach(GLuint renderbuffer, GLenum format, GLenum attachment) const;

    glm::ivec2 _size;
    bool _multisampled;
    FramebufferName _framebuffer;
    TextureName _colorTexture;
    RenderbufferName _colorSamples;
    std::optional<RenderbufferName> _depth;
};

}  // namespace Engine::Gl
