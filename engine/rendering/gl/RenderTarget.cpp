/*
 * Makes framebuffers to draw on, and reads back or copies their colours. A multisampled target
 * keeps its samples in a texture where SampleAverage can read them, and in a renderbuffer
 * otherwise; a plain one has a smoothly filtered texture. Surfaces carry only the framebuffer's
 * name, so one taken before Fit remakes its target must not be used afterwards.
 */
#include "engine/rendering/gl/RenderTarget.h"

#include "engine/rendering/gl/SampleAverage.h"

namespace Engine::Gl {

void Surface::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
}

std::shared_ptr<Texture> Surface::Read() const {
    const std::size_t rowBytes = std::size_t(size.x) * 4;
    std::vector<std::uint8_t> pixels(rowBytes * size.y);
    Bind();
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    auto texture = std::make_shared<Texture>(size.x, size.y);
    // OpenGL gives the bottom row first, so the rows are turned over: at a height of 4, row 0 is
    // written to row 3.
    for (int y = 0; y < size.y; ++y) texture->Write(0, size.y - 1 - y, size.x, 1, {&pixels[y * rowBytes], rowBytes});
    return texture;
}

// Leaves this surface bound for reading and the target for drawing.
void Surface::CopyTo(const Surface& target) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target.framebuffer);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

RenderTarget::RenderTarget(glm::ivec2 size, bool multisampled, GLenum format)
    : _size(size),
      _multisampled(multisampled),
      _samplesInTexture(multisampled && SampleAverage::IsSupported()),
      _format(format) {
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    if (_samplesInTexture) {
        glBindTexture(GL_TEXTURE_2D_MULTISAMPLE, _colorTexture);
        // Fixed sample locations let this texture share a framebuffer with the depth renderbuffer.
        glTexStorage2DMultisample(GL_TEXTURE_2D_MULTISAMPLE, SampleCount, format, size.x, size.y, GL_TRUE);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D_MULTISAMPLE, _colorTexture, 0);
        glBindTexture(GL_TEXTURE_2D_MULTISAMPLE, 0);
    } else if (multisampled) {
        Attach(_colorSamples, format, GL_COLOR_ATTACHMENT0);
    } else {
        BindSmooth(_colorTexture);
        glTexStorage2D(GL_TEXTURE_2D, 1, format, size.x, size.y);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _colorTexture, 0);
    }
}

RenderTarget& RenderTarget::Fit(std::optional<RenderTarget>& target, glm::ivec2 size, bool multisampled,
                                GLenum format) {
    if (!target || target->_size != size || target->_multisampled != multisampled || target->_format != format) {
        // Storage made by glTexStorage2D cannot change its size, so the whole target is replaced,
        // its depth buffer included.
        target.emplace(size, multisampled, format);
    }
    return *target;
}

Surface RenderTarget::WithDepth() {
    if (!_depth) {
        glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
        Attach(_depth.emplace(), GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
    }
    return AsSurface();
}

void RenderTarget::Attach(GLuint renderbuffer, GLenum format, GLenum attachment) const {
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
    // Depth and colours need the same number of samples for the framebuffer to be complete; 0
    // gives plain storage.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, _multisampled ? SampleCount : 0, format, _size.x, _size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
}

}  // namespace Engine::Gl
