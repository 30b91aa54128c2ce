#pragma once

#include <bitset>

#include "engine/rendering/Graphics.h"
#include "engine/rendering/gl/EdgeFilter.h"
#include "engine/rendering/gl/OverlayPass.h"
#include "engine/rendering/gl/SampleAverage.h"
#include "engine/rendering/gl/ScenePass.h"
#include "engine/window/Window.h"

namespace Engine {
class Camera;
enum class AntialiasingMode;
}  // namespace Engine

namespace Engine::Gl {

/// Owns the window and makes each frame's picture. The scene is drawn in the draw phase; the overlay follows at the
/// frame's very end, when every module has had its turn to fill it.
class FrameRenderer final : public Module {
public:
    explicit FrameRenderer(const GraphicsOptions& options);

    /// Null with no graphics.
    static FrameRenderer* Current();

    bool IsDrawingFrame() const { return _isDrawing; }
    void RequestScreenshot(std::function<void(const Texture&)> receiver) { _requests.push_back(std::move(receiver)); }
    /// Draws the list on a transparent ground; the picture's colours are multiplied by their alpha.
    std::shared_ptr<Texture> DrawPicture(const DrawList& list, glm::ivec2 size);

private:
    using Receivers = std::vector<std::function<void(const Texture&)>>;

    void Run(Phase phase) override;
    void BeginFrame();
    void DrawScene(const Camera& camera);
    /// Draws the list onto this frame's target, antialiased.
    void DrawIntoTarget(AntialiasingMode antialiasing, const Quality::Settings& quality, Color background);
    void Resolve(const RenderTarget& samples, const Surface& target);
    void EndFrame();

    Window _window;
    bool _drawsEveryFrame;
    bool _isOffscreen;
    bool _isDrawing = false;
    Receivers _requests;
    Receivers _receivers;
    std::bitset<3> _usedModes;

    DrawList _list;
    ScenePass _scenePass;
    OverlayPass _overlayPass;
    std::optional<EdgeFilter> _edgeFilter;
    std::optional<SampleAverage> _sampleAverage;
    /// What this frame is drawn on: the window when it is on show, and otherwise the frame.
    Surface _target;
    GLenum _windowFormat = GL_RGBA8;
    std::optional<RenderTarget> _frame;
    /// The scene before it is antialiased.
    std::optional<RenderTarget> _rawScene;
};

}  // namespace Engine::Gl
