#include "engine/rendering/Graphics.h"

#include "engine/rendering/gl/FrameRenderer.h"

namespace Engine {

using Gl::FrameRenderer;

void Graphics::Open(const GraphicsOptions& options) {
    if (IsOpen()) throw std::logic_error("The graphics are open already.");
    Screen::SetSize(options.size.x, options.size.y);
    if (options.mode != GraphicsMode::None) Detail::AdoptModule(std::make_unique<FrameRenderer>(options));
}

bool Graphics::IsOpen() {
    return FrameRenderer::Current() != nullptr;
}

bool Graphics::IsDrawingFrame() {
    return IsOpen() && FrameRenderer::Current()->IsDrawingFrame();
}

void Graphics::RequestScreenshot(std::function<void(const Texture&)> receiver) {
    if (!IsOpen()) throw std::logic_error("There are no graphics to take a screenshot of.");
    FrameRenderer::Current()->RequestScreenshot(std::move(receiver));
}

int Graphics::MemoryMegabytes() {
    // OpenGL ES cannot be asked. As on a phone, the device is taken to have a share of the main memory.
    return IsOpen() ? std::min(Window::SystemMemoryMegabytes() / 4, 4096) : 0;
}

int Graphics::ShaderLevel() {
    if (!IsOpen()) return 0;
    GLint minor = 0;
    glGetIntegerv(GL_MINOR_VERSION, &minor);
    return minor == 0 ? 35 : minor == 1 ? 45 : 50;
}

}  // namespace Engine
