/*
 * Touches are fed to the tester panel and the example scene, and the results are read from the
 * panel itself, the log and the SDK records. OpenPanel has to come before Press, because the
 * panel's buttons can be found only after it has been switched on remotely and swiped open. Swipes
 * are given in fractions of the screen, so the same corners work at every size.
 */
#include "engine/window/Screen.h"
#include "sdk/testing/KARVOExample.h"
#include "sdk/testing/TesterGUI.h"
#include "tests/sdk/SdkTest.h"

namespace Karvo {

using namespace Engine;

namespace {

using namespace testing;

class Testers : public SdkTest {
protected:
    // The vertical fraction grows upwards, so the top corners have 0.9.
    static constexpr Vec2 TL{0.1f, 0.9f}, TR{0.9f, 0.9f}, BL{0.1f, 0.1f}, BR{0.9f, 0.1f}, Middle{0.5f, 0.5f};

    // All points belong to one touch: the finger goes down at the first and is lifted only after
    // the last. At least one point is needed, since the first is read unconditionally.
    static void Swipe(std::initializer_list<Vec2> points) {
        Engine::Input::Press(*points.begin() * Screen::Size());
        for (const Vec2& point : points) Engine::Input::Move(point * Screen::Size());
        Engine::Input::Lift();
    }
    void Press(std::string_view label) {
        // A label that is not on the screen makes value() throw, so the test stops here instead of
        // tapping at nothing.
        Engine::Input::Tap(Gui::FindButton(label).value());
        RunFrames();
    }
    void OpenPanel() {
        Start("remoteConfig: {TESTER_GUI_ON: 'TRUE'}");
        Swipe({TL, TR, BR, BL, TL});
    }
    static bool PanelIsUp() { return Gui::FindButton("Show Video").has_value(); }
};

TEST_F(Testers, OnlyOneUnbrokenSwipeTogglesThePanelAndOnlyWhenItIsSwitchedOn) {
    // The switch is compared exactly: lower-case true leaves the panel without an instance.
    Start("remoteConfig: {TESTER_GUI_ON: 'true'}");
    EXPECT_FALSE(TesterGUI::Instance);
    Start("remoteConfig: {TESTER_GUI_ON: 'TRUE'}");
    // Five separate touches visit the right corners in the right order and still must not add up
    // to a swipe.
    for (const Vec2& corner : {TL, TR, BR, BL, TL}) Swipe({corner});
    EXPECT_FALSE(PanelIsUp());
    // A wrong corner beforehand, a repeated one and points away from the corners do not spoil the
    // sequence.
    Swipe({Middle, BR, TL, TL, Middle, TR, BR, BL, TL});
    EXPECT_TRUE(PanelIsUp());

    Screen::SetSize(1080, 1920);
    RunFrames(4);
    Swipe({Middle, TL, TR, BR, BL, TL});
    EXPECT_FALSE(PanelIsUp());
}

TEST_F(Testers, ASequenceIsNormalisedOrRefused) {
    // Lower case, U and D for top and bottom, and a closing semicolon are all accepted.
    Boot("", "{Tester: {TesterGUI: {Sequence: 'ul;DR;dr;'}}}");
    RunFrames();
    Swipe({TL, BR, Middle, BR});
    EXPECT_FALSE(TesterGUI::Instance->Hidden);
    for (const auto& [sequence, error] :
         {std::pair{"", "Sequence is empty"}, {"TL;XX", "Sequence is invalid"}, {"XTL", "Sequence is invalid"}}) {
        Boot("", fmt::format("{{Tester: {{TesterGUI: {{Sequence: '{}'}}}}}}", sequence));
        RunFrames();
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(error)));
    }
}

TEST_F(Testers, ThePanelsButtonsReachTheSdks) {
    OpenPanel();
    Press("Firebase Log Event");
    // Each value keeps its kind: the whole-valued real stays 1.0 and the integer 15.
    EXPECT_THAT(Events("test"), ElementsAre(R"(logEvent("testEvent",{"keyA":1.0,"keyB":"val2","keyC":15}))"));
    Press("Applovin Debugger");
    Tap("CloseDebugger");
    RunFrames();
    Press("Show Video");
    WatchAd();
    EXPECT_THAT(log.Take(LogLevel::Info), Contains("TestKARVO :: VideoSuccessEvent"));
    Press("Exit Tester Mode");
    EXPECT_FALSE(PanelIsUp());
}

TEST_F(Testers, TheTestCrashEndsTheProgram) {
    const auto journal = Desktop::Phone::JournalFile();
    runtime.reset();  // The process that crashes needs the data folder to itself.
    // This runs in the child process that EXPECT_EXIT creates, so it builds its own runtime. The
    // journal it writes outlives it and is read by the parent.
    const auto crash = [this] {
        Restart();
        OpenPanel();
        Press("CRASH TEST");
    };
    EXPECT_EXIT(crash(), ExitedWithCode(EXIT_FAILURE), "This is a test crash, ignore.");
    EXPECT_THAT(ReadFile(journal).value(), HasSubstr("uncaughtException"));
}

TEST_F(Testers, TheExampleSceneShowsItsAdsAndItsReviewMode) {
    // Review mode is not a plain flag: it applies when the remote value equals the running build's
    // version.
    Boot(fmt::format("remoteConfig: {{review_mode: {}}}", AppInfo::BuildVersion()));
    Scene::Load("KARVOExample");
    AcceptPrivacy();
    EXPECT_TRUE(Scene::Find<KARVOExample>()->ReviewMode());
    EXPECT_TRUE(FindButton("ClickBanner"));
    Press("Show Interstitial");
    WatchAd();
    Press("Hide Banner");
    EXPECT_FALSE(FindButton("ClickBanner"));
}

}  // namespace
}  // namespace Karvo
