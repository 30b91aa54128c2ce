#include "engine/core/Text.h"
#include "engine/rendering/Graphics.h"
#include "engine/ui/widgets/Button.h"
#include "game/joystick/VirtualInvisibleJoystick.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/EngineTest.h"

namespace Tarnwick {
namespace {

/// A real window on a display of its own, worked by a real pointer.
class WindowTest : private VirtualDisplay, public EngineTest {
protected:
    WindowTest() : VirtualDisplay(800, 688) {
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
        std::vector<std::string> command{"xdotool", "search", "--name", "^Test$"};
        for (const std::string_view word : Split(actions, ' ')) command.emplace_back(word);
        ASSERT_EQ(ChildProcess(command).Wait(), 0);
    }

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
    Do("mousemove --window %1 40 40 click 1");
    EXPECT_TRUE(Soon([&] { return clicks == 1; }));

    const Vec2& stick = Input::Control("Stick").value;
    Do("mousemove --window %1 150 400 mousedown 1 mousemove --window %1 210 320");
    EXPECT_TRUE(Soon([&] { return glm::distance(stick, Vec2(0.6f, 0.8f)) < 0.01f; }));
    Do("mouseup 1");
    EXPECT_TRUE(Soon([&] { return stick == Vec2(0.f); }));
    EXPECT_EQ(clicks, 1);
}

TEST_F(WindowTest, ItFitsASmallDisplayAndTheScreenFollowsItsSize) {
    EXPECT_THAT(Screen::Size(), IsNear(Vec2(360, 640), 1.5f));
    Do("windowsize %1 1 1");
    EXPECT_TRUE(Soon([] { return Screen::Size() == Vec2(1, 1); }));
    Do("windowsize %1 450 600");
    EXPECT_TRUE(Soon([] { return Screen::Size() == Vec2(450, 600); }));
}

}  // namespace
}  // namespace Tarnwick
