/*
 * Drives a PlayerInput through an on-screen stick and through taps, and checks which actions it
 * reports. The fixture binds the same stick to one action in each of two maps and turns reports
 * into text, so a test can compare the whole sequence. Sending a value reports at once, without
 * running a frame.
 */
#include "engine/input/OnScreenControl.h"
#include "engine/input/PlayerInput.h"
#include "tests/support/EngineTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;

struct TestStick final : OnScreenControl {
    const std::string& ControlPath() const override { return path; }
    using OnScreenControl::SendValueToControl;

    // Has to match the control named by both actions in the content.
    std::string path = "Stick";
};

class PlayerInputTest : public EngineTest {
protected:
    PlayerInputTest() {
        AddContent(R"(
            InputActions Controls: {maps: {Player: {Move: Stick}, Minigames: {Aim: Stick}}}
            Template Hero: {PlayerInput: {actions: Controls, defaultMap: Player}}
        )");
        input = Template<PlayerInput>("Hero").Instantiate();
        // The subscription must be kept, and it is declared after the reports so that it ends
        // before they do.
        listening = input->ActionTriggered.Subscribe([this](const InputAction& action) {
            reports.push_back(fmt::format("{} {}", action.name, action.value.x));
        });
    }

    TestStick& stick = SceneObject::Create("Stick").Add<TestStick>();
    Ref<PlayerInput> input;
    std::vector<std::string> reports;
    Subscription listening;
};

TEST_F(PlayerInputTest, AHeldActionReadsZeroWhileItsMapOrItsControlIsDisabled) {
    stick.SendValueToControl({1.f, 0.f});
    input->SetMapEnabled(false);
    stick.SendValueToControl({-1.f, 0.f});
    input->SetMapEnabled(true);
    stick.Object().SetActive(false);
    // The -1 sent while the map was off is not reported then, but appears when the map comes back,
    // since the stick is still held.
    EXPECT_THAT(reports, ElementsAre("Move 1", "Move 0", "Move -1", "Move 0"));
}

TEST_F(PlayerInputTest, SwitchingMapsCancelsTheOldActionsAndAnUnknownMapChangesNothing) {
    stick.SendValueToControl({1.f, 0.f});
    input->SwitchActionMap("Minigames");
    EXPECT_THROW(input->SwitchActionMap("Menus"), std::invalid_argument);
    // Move is cancelled with 0 before Aim takes over the held value. The refused switch adds
    // nothing, so Aim stays in force.
    EXPECT_THAT(reports, ElementsAre("Move 1", "Move 0", "Aim 1"));
}

TEST_F(PlayerInputTest, ATapBetweenTwoFramesIsSeenForOneFrame) {
    Input::Tap({10.f, 20.f});
    // A reference, so the checks after the frame read the current state and not a copy.
    const Finger& finger = Input::GetFinger();
    EXPECT_TRUE(finger.began && finger.ended && !finger.isDown);
    RunFrames();
    Input::Move({50.f, 50.f});
    EXPECT_FALSE(finger.began || finger.moved || finger.ended);
    // The finger is up, so the move to 50, 50 does not count.
    EXPECT_EQ(finger.position, Vec2(10.f, 20.f));
}

}  // namespace
}  // namespace Engine
