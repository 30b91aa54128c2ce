#include "engine/rendering/gl/FrameRenderer.h"

#include "engine/cameras/Camera.h"
#include "engine/core/EngineLog.h"
#include "engine/rendering/Renderer.h"
#include "engine/runtime/AppInfo.h"

namespace Engine::Gl {
namespace {

Ref<FrameRenderer> current;

}  // namespace

FrameRenderer::FrameRenderer(const GraphicsOptions& options)
    : _window(AppInfo::Current().productName, options.size, options.mode == GraphicsMode::Offscreen),
      _drawsEveryFrame(options.drawsEveryFrame),
      _isOffscreen(options.mode == GraphicsMode::Offscreen) {
    current = this;
    GLint alphaBits = 0;
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_BACK, GL_FRAMEBUFFER_ATTACHMENT_ALPHA_SIZE, &alphaBits);
    _windowFormat = alphaBits > 0 ? GL_RGBA8 : GL_RGB8;
    EngineLog::Info("Graphics: {}", reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
}

FrameRenderer* FrameRenderer::Current() {
    return current.Get();
}

void FrameRenderer::Run(Phase phase) {
    if (phase == Phase::Input) BeginFrame();
    if (!_isDrawing) return;
    if (phase == Phase::Draw) {
        // On show, the window itself is drawn on, which spares a copy of the picture.
        if (_window.IsOnShow()) {
            _frame.reset();
            _target = {0, Screen::Size(), _windowFormat};
        } else {
            _target = RenderTarget::Fit(_frame, Screen::Size(), false).AsSurface();
        }
        if (const Camera* camera = Camera::Main()) {
            DrawScene(*camera);
        } else {
            _target.Bind();
            glClearColor(0.f, 0.f, 0.f, 1.f);
            glClear(GL_COLOR_BUFFER_BIT);
        }
        _overlayPass.Prepare(_target);
    }
    if (phase == Phase::AfterFrame) EndFrame();
}

void FrameRenderer::BeginFrame() {
    _window.Poll();
    _receivers = std::exchange(_requests, {});
    _isDrawing = !_receivers.empty() || (_drawsEveryFrame && (_isOffscreen || _window.IsOnShow()));
}

void FrameRenderer::DrawScene(const Camera& camera) {
    const Light& light = Lighting::Current();
    const Quality::Settings& quality = Quality::Current();
    const View view(camera.ViewMatrix(), camera.ProjectionMatrix());
    std::optional<View> sunView;
    if (quality.shadowMapSize > 0) {
        sunView = View::OfSun(view, light.TowardsSun(), light.shadowDistance, quality.shadowMapSize);
    }
    const AntialiasingMode antialiasing = camera.Antialiasing();
    const Color background = light.background.WithAlpha(1.f);
    if (!_usedModes.test(std::size_t(antialiasing))) {
        // The driver readies each kind of copy on its first use, which costs a software one a good part of a frame.
        // An empty picture goes first, while the models that are still being made on other threads catch up.
        _usedModes.set(std::size_t(antialiasing));
        _list.Begin(view, light, sunView);
        _list.End();
        DrawIntoTarget(antialiasing, quality, background);
    }
    _list.Begin(view, light, sunView);
    for (const Renderer* renderer : Renderer::All()) renderer->Draw(_list);
    // The device draws the shadow map while the faces are lit.
    _list.EndCasters();
    _scenePass.DrawShadows(_list, quality);
    _list.End();
    DrawIntoTarget(antialiasing, quality, background);
}

void FrameRenderer::DrawIntoTarget(AntialiasingMode antialiasing, const Quality::Settings& quality, Color background) {
    if (antialiasing == AntialiasingMode::Multisample) {
        RenderTarget& samples = RenderTarget::Fit(_rawScene, _target.size, true, _target.format);
        _scenePass.Draw(_list, quality, background, samples.WithDepth());
        return Resolve(samples, _target);
    }
    // The window has a depth buffer of its own.
    const Surface plainScene = _frame ? _frame->WithDepth() : _target;
    _scenePass.Draw(_list, quality, background, plainScene);
    if (antialiasing == AntialiasingMode::None) {
        _rawScene.reset();
        return;
    }
    // Only the colours are copied for the filter, which spares it a depth buffer of its own.
    const RenderTarget& colours = RenderTarget::Fit(_rawScene, _target.size, false, _target.format);
    plainScene.CopyTo(colours.AsSurface());
    if (!_edgeFilter) _edgeFilter.emplace();
    _edgeFilter->Apply(colours, _target);
}

void FrameRenderer::EndFrame() {
    _isDrawing = false;
    _overlayPass.Draw(Overlay::Current(), _target);
    EngineLog::Guard("Overlay", [] { Overlay::Current().Drawn.Raise(); });

    // The window's picture is read before it is shown, since showing it leaves nothing to read.
    const auto picture = _receivers.empty() ? nullptr : _target.Read();
    if (_frame) {
        // Nothing else would keep frames from piling up in the driver.
        glFinish();
    } else {
        _window.Present();
    }
    if (!picture) return;
    for (const auto& receiver : std::exchange(_receivers, {})) {
        EngineLog::Guard("Screenshot", [&] { receiver(*picture); });
    }
}

void FrameRenderer::Resolve(const RenderTarget& samples, const Surface& target) {
    if (!samples.ColorTexture()) return samples.AsSurface().CopyTo(target);
    if (!_sampleAverage) _sampleAverage.emplace();
    _sampleAverage->Apply(samples, target);
}

std::shared_ptr<Texture> FrameRenderer::DrawPicture(const DrawList& list, glm::ivec2 size) {
    RenderTarget samples(size, true);
    const RenderTarget resolved(size, false);
    _scenePass.Draw(list, {}, {0.f, 0.f, 0.f, 0.f}, samples.WithDepth());
    Resolve(samples, resolved.AsSurface());
    return resolved.AsSurface().Read();
}

}  // namespace Engine::Gl
