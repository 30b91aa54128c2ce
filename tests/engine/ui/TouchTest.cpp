/*
 * Simulated presses, moves and lifts are run against one small UI, and the names that land in
 * `clicks` show which buttons answered and in what order. The fixture's constructor shows the
 * template, and the base class has by then set up the dispatcher that turns input into clicks. The
 * tests then change the scene, the screen size or the dispatcher between gestures, or between a
 * press and its lift.
 */
#include "engine/ui/Gui.h"
#include "engine/ui/layout/CanvasGroup.h"
#include "tests/engine/ui/UiTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The middle of the 540 by 960 default screen, where Play lies over Back.
constexpr Vec2 Middle(270.f, 480.f);
// Near the bottom left corner, since y grows upwards. It falls on Back, or on Skip's 60 pixel
// square once Ad is active.
constexpr Vec2 Aside(20.f, 20.f);

class TouchTest : public UiTest {
protected:
    TouchTest() {
        Show(R"(
            Template Ui:
              children:
                Ad: {active: false, Canvas: {sortOrder: 1000, blocksTouches: true}, children: {
                    Skip: {Widget: {anchor: bottomLeft, size: 60}, Button: {onClick: Ad.SetActive(false)}}}}
                Game:
                  Canvas: {}
                  CanvasGroup: {}
                  children:
                    Back: {Button: {}}
                    Play: {Panel: {size: 100}, Button: {}, children: {Caption: {Label: {text: Play}}}}
                    List:
                      Widget: {anchor: top, size: [200, 200]}
                      GridLayout: {cell: [0, 120]}
                      ScrollView: {}
                      children: {First: {Button: {}}, Second: {Button: {}}, Third: {Button: {}}}
        )");
    }

    static void Drag(Vec2 from, Vec2 to) {
        Input::Press(from);
        Input::Move(to);
        Input::Lift();
    }
};

// Five gestures give three clicks. Both long drags count for neither end, while the move by 6 on
// both axes is about 8.5 pixels long and still passes as a tap.
TEST_F(TouchTest, TheTopmostButtonClicksWhenTheFingerLiftsWhereItCameDown) {
    Input::Tap(Middle);
    Drag(Middle, Aside);
    Drag(Aside, Middle);
    Drag(Middle, Middle + 6.f);
    Input::Tap(Aside);
    EXPECT_THAT(clicks, ElementsAre("Play", "Play", "Back"));
}

TEST_F(TouchTest, AFingerThatWandersFartherThanATapMayClicksNothingEvenBackWhereItCameDown) {
    // A tap may wander 2% of the screen's shorter side: 10.8 pixels here, twice that on a screen twice the size.
    for (const auto [scale, wander, taps] : {std::tuple{1, 10.f, 1u}, {1, 12.f, 0u}, {1, 40.f, 0u}, {2, 20.f, 1u}}) {
        SCOPED_TRACE(wander);
        Screen::SetSize(Screen::DefaultSize.x * scale, Screen::DefaultSize.y * scale);
        // Read after the resize, because the middle of the screen moves with its size.
        const Vec2 play = Named<Button>("Play").ScreenPosition();
        clicks.clear();
        Input::Press(play);
        Input::Move(play + Vec2(0.f, wander));
        // The finger is back at its start when it lifts, so the farthest distance has to count and
        // not the final one. At scale 2 the limit is 21.6 pixels, which lets a wander of 20
        // through.
        Input::Move(play);
        Input::Lift();
        EXPECT_EQ(clicks.size(), taps);
    }
    Screen::SetSize(Screen::DefaultSize.x, Screen::DefaultSize.y);
}

// A tap that fell through Play would show up as a click on Back. The second half switches off the
// whole group, which leaves no button touchable at all.
TEST_F(TouchTest, AButtonThatTakesNoInputStillBlocksWhatLiesUnderIt) {
    Named<Button>("Play").SetInteractable(false);
    Input::Tap(Middle);
    Named<Button>("Play").SetInteractable(true);
    Named<CanvasGroup>("Game").SetInteractable(false);
    Input::Tap(Middle);
    EXPECT_THAT(clicks, IsEmpty());
    EXPECT_THAT(Button::Touchable(), IsEmpty());
}

TEST_F(TouchTest, AFingerThatCameDownWhileAButtonWasDeafDoesNotClickItOnceItHears) {
    Named<CanvasGroup>("Game").SetInteractable(false);
    Input::Press(Middle);
    Named<CanvasGroup>("Game").SetInteractable(true);
    Input::Lift();
    Input::Tap(Middle);
    EXPECT_THAT(clicks, ElementsAre("Play"));
}

// The press on Play is still open when Ad appears above it, and its lift clicks nothing. Skip's
// own click then hides Ad, so the last tap reaches Play again.
TEST_F(TouchTest, AHigherCanvasCoversTheGameAndTakesTouchesWhileTimeStandsStill) {
    Input::Press(Middle);
    Time::SetScale(0.f);
    root->FindDescendant("Ad")->SetActive(true);
    RunFrames(2);
    Input::Lift();
    EXPECT_THAT(Button::Touchable(), ElementsAre(&Named<Button>("Skip")));
    Input::Tap(Aside);
    Input::Tap(Middle);
    EXPECT_THAT(clicks, ElementsAre("Skip", "Play"));
}

TEST_F(TouchTest, AButtonThatIsDestroyedOrScaledAwayUnderTheFingerDoesNotClick) {
    Input::Press(Middle);
    Named("Play").Object().SetLocalScale(0.f);
    Input::Lift();
    Input::Press(Aside);
    // Back is the button under the finger here. The frames run before the move and the lift, so
    // both arrive when their target is gone.
    root->Destroy();
    RunFrames();
    Input::Move(Middle);
    Input::Lift();
    EXPECT_THAT(clicks, IsEmpty());
}

// Three cells of 120 make 360 in a view 200 high, which leaves 160 to scroll. Third starts centred
// at y 660, below the view's lower edge at 760. The drag of 175 is cut off at 160, which brings
// Third to 820.
TEST_F(TouchTest, DraggingAListScrollsItAsFarAsItsEndInsteadOfClicking) {
    const Button& third = Named<Button>("Third");
    EXPECT_FALSE(third.CanBeTouched());
    Drag({270.f, 780.f}, {270.f, 955.f});
    EXPECT_THAT(third.ScreenPosition(), IsNear(Vec2(270.f, 820.f), 0.01f));
    Input::Tap(third.ScreenPosition());
    EXPECT_THAT(clicks, ElementsAre("Third"));
}

TEST_F(TouchTest, OnlyTheFirstOfTwoDispatchersWorksAndTheOtherTakesOver) {
    SceneObject& spare = SceneObject::Create("Spare");
    spare.Add<EventDispatcher>();
    spare.Add<StandardInputModule>();
    Input::Tap(Middle);
    // This disables the base fixture's dispatcher, so the second tap goes through the spare one.
    // With the spare inactive too, the third tap has nobody to handle it.
    EventDispatcher::Current()->SetEnabled(false);
    Input::Tap(Middle);
    spare.SetActive(false);
    Input::Tap(Middle);
    EXPECT_THAT(clicks, ElementsAre("Play", "Play"));
}

TEST_F(TouchTest, AnImmediateModeButtonClicksOnceAndLeavesTheRestOfTheScreenAlone) {
    Gui::Pass().Subscribe(root, [this](Gui& gui) {
        gui.Label({0.f, 0.f, 540.f, 960.f}, "Status");
        if (gui.Button({0.f, 900.f, 100.f, 60.f}, "Reset")) clicks.emplace_back("Reset");
    });
    // The rectangle counts y from the top and the result counts it from the bottom: the centre is
    // 930 down, thus 30 up.
    ASSERT_EQ(Gui::FindButton("Reset"), Vec2(50.f, 30.f));
    Input::Tap(Aside);
    // The button is drawn again in these frames and must not report the same tap twice.
    RunFrames(2);
    Input::Tap(Middle);
    EXPECT_THAT(clicks, ElementsAre("Reset", "Play"));
}

}  // namespace
}  // namespace Engine
