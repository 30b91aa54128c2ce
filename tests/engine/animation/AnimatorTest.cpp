/*
 * Plays small clips through an Animator and checks which events its listener hears, which state
 * each layer is in and where the joints stand. The fixture writes a figure with two layers as YAML
 * content, the second of which moves the arm alone, and makes one copy of it. The tests set
 * parameters, let simulated time run and read the outcome. Some run at frame times from 0.004 to
 * 1.3 seconds, as the result must not depend on how the time is cut up.
 */
#include "engine/animation/Animator.h"
#include "tests/support/EngineTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;

class EventListener final : public Component {
public:
    static void Describe(TypeBuilder<EventListener>& type) { type.Method("Hear", &EventListener::Hear); }

    void Hear(int number) {
        // The number is recorded before the reaction runs, so the list includes the event that
        // switched something off.
        heard.push_back(number);
        if (react) react();
    }

    std::vector<int> heard;
    std::function<void()> react;
};

class AnimatorTest : public EngineTest {
protected:
    explicit AnimatorTest(double frameSeconds = 0.02) : EngineTest(ShippedContent::No, frameSeconds) {
        // The content below names this component and its Hear method, so the type has to be known
        // first.
        Types::Register<EventListener>();
        // Event times are fractions of the clip: in Swing, 0.5 seconds long, event 1 comes at 0.25
        // seconds. They are not listed in playing order. The tail track of Run has no joint in the
        // model to move.
        AddContent(R"(
            Model Figure:
              parts: [{joint: leg, at: [0, 1, 0], box: 1}, {joint: arm, at: [0, 2, 0], box: 1}]
            AnimationClip Run:
              {loop: true, tracks: {leg: {move: [1, 0, 0]}, arm: {move: [1, 0, 0]}, tail: {scale: 2}}}
            AnimationClip Swing:
              {length: 0.5, loop: true, tracks: {arm: {move: [0, 0, 1]}}, events: [[0.5, Hear, 1], [0, Hear, 0], [1, Hear, 2]]}
            AnimationClip Drink: {length: 0.2, events: [[0.9, Hear, 7]]}
            AnimatorController Figure:
              bools: [Moving, Attacking]
              triggers: [Drink]
              states: {Idle: ~, Run: Run, Drink: Drink}
              transitions:
                - {to: Drink, when: Drink}
                - {from: Drink, to: Idle}
                - {from: Idle, to: Run, when: Moving, fade: 0.2}
                - {from: Run, to: Idle, when: not Moving}
              layers:
                - states: {Rest: ~, Swing: Swing}
                  transitions:
                    - {from: Swing, to: Rest, when: Drink}
                    - {from: Rest, to: Swing, when: Attacking}
                    - {from: Swing, to: Rest, when: not Attacking, after: 0.75}
            Template Figure: {Animator: {controller: Figure}, MeshRenderer: {model: Figure}, EventListener: {}}
        )");
        animator = Template<Animator>("Figure").Instantiate();
        listener = animator->Object().Get<EventListener>();
    }

    Vec3 PositionOf(std::string_view joint) const { return animator->Object().FindDescendant(joint)->Position(); }

    Ref<Animator> animator;
    Ref<EventListener> listener;
};

class AnimatorAtAnyFrameRate : public AnimatorTest, public testing::WithParamInterface<double> {
protected:
    AnimatorAtAnyFrameRate() : AnimatorTest(GetParam()) {}
};
// Each of these divides 1.3 evenly. The last covers a whole run in one frame, and 0.65 is longer
// than one pass of Swing.
INSTANTIATE_TEST_SUITE_P(, AnimatorAtAnyFrameRate, testing::Values(0.004, 0.1, 0.65, 1.3));

TEST_P(AnimatorAtAnyFrameRate, EachEventFiresOnceForEveryPass) {
    animator->SetBool("Attacking", true);
    RunFor(1.3);
    // 1.3 seconds are 2.6 passes of 0.5 seconds: two whole ones, then events 0 and 1 of the third.
    EXPECT_THAT(listener->heard, ElementsAre(0, 1, 2, 0, 1, 2, 0, 1));
}

TEST_P(AnimatorAtAnyFrameRate, ATriggerPlaysItsClipOnce) {
    animator->SetTrigger("Drink");
    RunFor(1.3);
    EXPECT_THAT(listener->heard, ElementsAre(7));
    EXPECT_EQ(animator->StateName(), "Idle");
    EXPECT_FALSE(animator->GetBool("Drink"));
}

TEST_P(AnimatorAtAnyFrameRate, AnEventThatEndsTheAttackPreventsTheNextBlow) {
    listener->react = [&] { animator->SetBool("Attacking", false); };
    animator->SetBool("Attacking", true);
    RunFor(1.3);
    // Event 0 clears Attacking, but the way to Rest opens only at 0.75 of the clip. So event 1, at
    // 0.5, is still heard and event 2, at 1, is not, even if both times lie in the same frame.
    EXPECT_THAT(listener->heard, ElementsAre(0, 1));
}

TEST_F(AnimatorTest, AnEventMaySwitchItsOwnObjectOff) {
    listener->react = [&] { animator->Object().SetActive(false); };
    animator->SetBool("Attacking", true);
    RunFor(1);
    EXPECT_THAT(listener->heard, ElementsAre(0));
    // Attacking is still true, so it is the switching off that put the layer back in its first
    // state.
    EXPECT_EQ(animator->StateName(1), "Rest");
}

TEST_F(AnimatorTest, JointsCrossFadeAndALayerTakesOverOnlyItsOwn) {
    animator->SetBool("Moving", true);
    RunFor(0.1);
    // Half of the 0.2 second fade has passed, so the leg has made half of Run's move of 1.
    EXPECT_THAT(PositionOf("leg"), IsNear(Vec3(0.5f, 1, 0), 0.01f));

    animator->SetBool("Attacking", true);
    RunFor(0.5);
    EXPECT_THAT(PositionOf("leg"), IsNear(Vec3(1, 1, 0), 0.01f));
    // Run moves the arm along x as well, but Swing's layer replaces that move instead of adding to
    // it.
    EXPECT_THAT(PositionOf("arm"), IsNear(Vec3(0, 2, 1), 0.01f));

    animator->SetBool("Moving", false);
    RunFor(0.5);
    EXPECT_THAT(PositionOf("leg"), IsNear(Vec3(0, 1, 0), 0.01f));
}

TEST_F(AnimatorTest, OneTriggerReachesEveryLayerUnlessItIsReset) {
    animator->SetBool("Attacking", true);
    RunFrames();
    animator->SetBool("Attacking", false);
    animator->SetTrigger("Drink");
    animator->ResetTrigger("Drink");
    RunFrames();
    // Swing goes on although Attacking is false, because one frame does not reach 0.75 of the
    // clip.
    EXPECT_EQ(animator->StateName(0) + animator->StateName(1), "IdleSwing");

    animator->SetTrigger("Drink");
    RunFrames();
    EXPECT_EQ(animator->StateName(0) + animator->StateName(1), "DrinkRest");
}

TEST_F(AnimatorTest, ARingOfTransitionsDoesNotHangAndUnknownNamesAreRefused) {
    AddContent(R"(
        AnimatorController Ring: {states: {A: ~, B: ~}, transitions: [{from: A, to: B}, {from: B, to: A}]}
        Template Ring: {Animator: {controller: Ring}}
        AnimatorController NoState: {states: {A: ~}, transitions: [{to: Gone}]}
        AnimatorController NoParameter: {states: {A: ~}, transitions: [{to: A, when: not Gone}]}
    )");
    Template<>("Ring").Instantiate();
    RunFrames(2);
    EXPECT_THAT(Content::CheckAll(),
                ElementsAre(testing::HasSubstr("no state \"Gone\""), testing::HasSubstr("no parameter \"Gone\"")));
}

}  // namespace
}  // namespace Engine
