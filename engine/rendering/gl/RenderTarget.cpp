#include "engine/rendering/gl/RenderTarget.h"

namespace Engine::Gl {

RenderTarget::RenderTarget(glm::ivec2 size, bool multisampled) : _size(size), _multisampled(multisampled) {
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    if (multisampled) {
        Attach(_colorSamples, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    } else {
        BindSmooth(_colorTexture);
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _colorTexture, 0);
    }
}

RenderTarget& RenderTarget::Fit(std::optional<RenderTarget>& target, glm::ivec2 size, bool multisampled) {
    if (!target || target->_size != size || target->_multisampled != multisampled) target.emplace(size, multisampled);
    return *target;
}

void RenderTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glViewport(0, 0, _size.x, _size.y);
}

void RenderTarget::BindWithDepth() {
    Bind();
    if (!_depth) Attach(_depth.emplace(), GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
}

void RenderTarget::Attach(GLuint renderbuffer, GLenum format, GLenum attachment) const {
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, _multisampled ? 4 : 0, format, _size.x, _size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
}

void RenderTarget::CopyTo(GLuint framebuffer) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, _size.x, _size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

std::shared_ptr<Texture> RenderTarget::Read() const {
    const std::size_t rowBytes = std::size_t(_size.x) * 4;
    std::vector<std::uint8_t> pixels(rowBytes * _size.y);
    Bind();
    glReadPixels(0, 0, _size.x, _size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    auto texture = std::make_shared<Texture>(_size.x, _size.y);
    for (int y = 0; y < _size.y; ++y) texture->Write(0, _size.y - 1 - y, _size.x, 1, {&pixels[y * rowBytes], rowBytes});
    return texture;
}

}  // namespace Engine::Gl
