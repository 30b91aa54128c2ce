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
    EngineLog::Info("Graphics: {}", reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
}

FrameRenderer* FrameRenderer::Current() {
    return current.Get();
}

void FrameRenderer::Run(Phase phase) {
    if (phase == Phase::Input) BeginFrame();
    if (!_isDrawing) return;
    if (phase == Phase::Draw) {
        const Camera* camera = Camera::Main();
        // With only the overlay to show, the window itself is drawn on, which spares the copy.
        _drawsOnWindow = !camera && _receivers.empty() && _window.IsOnShow();
        if (_drawsOnWindow) {
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            glViewport(0, 0, Screen::Size().x, Screen::Size().y);
        } else {
            RenderTarget::Fit(_frame, Screen::Size(), false).Bind();
        }
        if (camera) return DrawScene(*camera);
        glClearColor(0.f, 0.f, 0.f, 1.f);
        glClear(GL_COLOR_BUFFER_BIT);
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
    _list.Begin(view, light, sunView);
    for (const Renderer* renderer : Renderer::All()) renderer->Draw(_list);
    _list.End();

    const Color background = light.background.WithAlpha(1.f);
    if (camera.Antialiasing() == AntialiasingMode::None) {
        _rawScene.reset();
        return _scenePass.Draw(_list, quality, background, *_frame);
    }
    const bool multisampled = camera.Antialiasing() == AntialiasingMode::Multisample;
    _scenePass.Draw(_list, quality, background, RenderTarget::Fit(_rawScene, _frame->Size(), multisampled));
    if (multisampled) return _rawScene->CopyTo(_frame->Framebuffer());
    if (!_edgeFilter) _edgeFilter.emplace();
    _edgeFilter->Apply(*_rawScene, *_frame);
}

void FrameRenderer::EndFrame() {
    _isDrawing = false;
    if (_drawsOnWindow) {
        _overlayPass.Draw(Overlay::Current(), 0, Screen::Size());
    } else {
        _overlayPass.Draw(Overlay::Current(), *_frame);
    }
    EngineLog::Guard("Overlay", [] { Overlay::Current().Drawn.Raise(); });

    if (_window.IsOnShow()) {
        if (!_drawsOnWindow) _frame->CopyTo(0);
        _window.Present();
    } else {
        // Nothing else would keep frames from piling up in the driver.
        glFinish();
    }
    if (_receivers.empty()) return;
    const auto picture = _frame->Read();
    for (const auto& receiver : std::exchange(_receivers, {})) {
        EngineLog::Guard("Screenshot", [&] { receiver(*picture); });
    }
}

std::shared_ptr<Texture> FrameRenderer::DrawPicture(const DrawList& list, glm::ivec2 size) {
    RenderTarget samples(size, true);
    const RenderTarget resolved(size, false);
    _scenePass.Draw(list, {}, {0.f, 0.f, 0.f, 0.f}, samples);
    samples.CopyTo(resolved.Framebuffer());
    return resolved.Read();
}

}  // namespace Engine::Gl
