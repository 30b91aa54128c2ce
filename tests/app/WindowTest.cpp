/*
 * Works the engine through real windows on virtual displays, with xdotool as the hand on the
 * pointer, and compares drawn pixels with expected colours. WindowTest sends actions with Do and
 * then runs frames in Soon until the engine has taken them in. WindowPictureTest draws a scene at
 * each quality level and reads colours from a screenshot. Both fixtures name VirtualDisplay before
 * EngineTest among their bases, so the display is there before the engine is set up and goes away
 * after it.
 */
#include "engine/cameras/Camera.h"
#include "engine/core/Text.h"
#include "engine/rendering/Graphics.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/rendering/Overlay.h"
#include "engine/rendering/Quality.h"
#include "engine/ui/widgets/Button.h"
#include "game/joystick/VirtualInvisibleJoystick.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Yard.h"

namespace Tarnwick {
namespace {

/// A real window on a display of its own, worked by a real pointer.
class WindowTest : private VirtualDisplay, public EngineTest {
protected:
    WindowTest() : VirtualDisplay(800, 688) {
        // The scene below names this type, so it is registered before Start loads the scene.
        Types::Register<VirtualInvisibleJoystick>();
        AddContent(R"(
            Scene Controls:
              Touches: {EventDispatcher: {}, StandardInputModule: {}}
              Hud:
                Canvas: {}
                children:
                  Stick: {Widget: {}, VirtualInvisibleJoystick: {controlPath: Stick}}
                  Play: {Panel: {anchor: topLeft, size: 150}, Button: {}}
        )");
        Graphics::Open({.mode = GraphicsMode::Window});
        runtime->Start("Controls");
        RunFrames(2);
    }

    /// "%1" stands for the window.
    static void Do(std::string_view actions) {
        // The search pattern is anchored, so only a window titled exactly Test matches. The
        // actions are split at spaces, so no single argument can contain one.
        std::vector<std::string> command{"xdotool", "search", "--name", "^Test$"};
        for (const std::string_view word : Split(actions, ' ')) command.emplace_back(word);
        // Success means only that xdotool has sent its events. Whether the engine has seen them is
        // for Soon to find out.
        ASSERT_EQ(ChildProcess(command).Wait(), 0);
    }

    // Frames run before each check, because the window's events reach the scene only while frames
    // run.
    bool Soon(const std::function<bool()>& condition) {
        return Eventually([&] {
            RunFrames();
            return condition();
        });
    }
};

TEST_F(WindowTest, AClickReachesAButtonAndADragTheJoystick) {
    int clicks = 0;
    const Subscription subscription = Scene::Find<Button>()->Clicked.Subscribe([&] { ++clicks; });
    // The button is 150 wide and high in the top left corner, so (40, 40) lies well inside it.
    Do("mousemove --window %1 40 40 click 1");
    EXPECT_TRUE(Soon([&] { return clicks == 1; }));

    // This is a reference to the live value, so the conditions below see it change.
    const Vec2& stick = Input::Control("Stick").value;
    // The drag goes 60 to the right and 80 up, as y grows downwards in the window. Its length is
    // 100, so the stick points to (0.6, 0.8).
    Do("mousemove --window %1 150 400 mousedown 1 mousemove --window %1 210 320");
    EXPECT_TRUE(Soon([&] { return glm::distance(stick, Vec2(0.6f, 0.8f)) < 0.01f; }));
    Do("mouseup 1");
    EXPECT_TRUE(Soon([&] { return stick == Vec2(0.f); }));
    // The drag's own press and release must not count as a click.
    EXPECT_EQ(clicks, 1);
}

TEST_F(WindowTest, ItFitsASmallDisplayAndTheScreenFollowsItsSize) {
    EXPECT_THAT(Screen::Size(), IsNear(Vec2(360, 640), 1.5f));
    // The screen must follow even to a single pixel, and recover from it with the next size.
    Do("windowsize %1 1 1");
    EXPECT_TRUE(Soon([] { return Screen::Size() == Vec2(1, 1); }));
    Do("windowsize %1 450 600");
    EXPECT_TRUE(Soon([] { return Screen::Size() == Vec2(450, 600); }));
}

/// A scene drawn straight onto a real window: a yellow block over a white floor, a blue sky, and a red overlay strip.
class WindowPictureTest : private VirtualDisplay, public EngineTest {
protected:
    struct StripPainter final : Module {
        void Run(Phase phase) override {
            // The strip is added only in the Draw phase of a frame that is really drawn.
            if (phase != Phase::Draw || !Graphics::IsDrawingFrame()) return;
            Overlay::Current().AddRectangle(nullptr, {0, 0}, {20, 20}, Color::FromHex(0xff0000));
        }
    };

    WindowPictureTest() : VirtualDisplay(400, 400) {
        AddContent(YardScene);
        ModuleOf<StripPainter>();
        Graphics::Open({.mode = GraphicsMode::Window, .size = {120, 160}});
        runtime->Start("Yard");
    }

    // The callback fills the picture while the two frames run, keeping a decoded copy of the shot.
    // The result is null if no screenshot came.
    std::shared_ptr<Texture> Draw() {
        std::shared_ptr<Texture> picture;
        Graphics::RequestScreenshot([&](const Texture& shot) { picture = Texture::Decode(shot.EncodePng()).texture; });
        RunFrames(2);
        return picture;
    }
};

TEST_F(WindowPictureTest, EveryQualityDrawsTheSceneAndTheOverlayOnTheWindow) {
    ASSERT_EQ(Screen::Size(), Vec2(120, 160));
    // A tint of the block's own per level, so that no picture passes for the one before it.
    const std::array<std::pair<std::uint32_t, Vec3>, 3> blocks{
        {{0xffffff, {1, 1, 0}}, {0xff00ff, {1, 0, 0}}, {0x00ffff, {0, 1, 0}}}};
    // A new quality level fails here until it has a row of its own above.
    ASSERT_EQ(int(blocks.size()), Quality::LevelCount());
    for (std::size_t level = 0; level < blocks.size(); ++level) {
        SCOPED_TRACE(level);
        Quality::SetLevel(int(level));
        Camera::Main()->SetAntialiasing(AntialiasingMode(level));
        // The tint multiplies the block's yellow (1, 1, 0): 0xff00ff leaves (1, 0, 0) and 0x00ffff
        // leaves (0, 1, 0).
        Scene::FindByName("Block")->Get<MeshRenderer>().SetColor(Color::FromHex(blocks[level].first));
        const auto picture = Draw();
        ASSERT_TRUE(picture);
        const auto at = [&](Vec3 world) {
            const Vec2 screen = Camera::Main()->WorldToScreenPoint(world);
            // Screen points count y from the bottom and picture rows from the top. In a picture
            // 160 high, y 0 is row 159.
            return Rgb(picture->PixelAt(int(screen.x), picture->Height() - 1 - int(screen.y)));
        };
        // Level 0 leaves the floor behind the block fully white, while the higher levels darken it
        // to half. The spot in front stays white at every level, which tells a shadow from a
        // dimmer floor.
        const float shaded = level == 0 ? 1.f : 0.5f;
        EXPECT_THAT(at({0, 3, 0}), IsNear(blocks[level].second, 0.03f));
        EXPECT_THAT(at({0, 0, -3}), IsNear(Vec3(1, 1, 1), 0.03f));
        EXPECT_THAT(at({0, 0, 3}), IsNear(Vec3(shaded), 0.03f));
        EXPECT_THAT(at({0, 0, 8}), IsNear(Vec3(0, 0, 1), 0.03f));
        EXPECT_THAT(Rgb(picture->PixelAt(10, picture->Height() - 10)), IsNear(Vec3(1, 0, 0), 0.03f));
    }
}

}  // namespace
}  // namespace Tarnwick
