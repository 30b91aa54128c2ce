/*
 * Runs tweens on one object over simulated time and compares its position and scale with values
 * worked out by hand. Moves are linear, so that half the time is half the way. A shared counter
 * tells how often callbacks came.
 */
#include "tests/support/EngineTest.h"

namespace Engine {
namespace {

class TweenTest : public EngineTest {
protected:
    Tween MoveTo(float x, float seconds) { return Tweens::LocalMove(object, {x, 0, 0}, seconds).SetEase(Ease::Linear); }
    float X() const { return object.LocalPosition().x; }

    SceneObject& object = SceneObject::Create("object");
    int calls = 0;
    const std::function<void()> count = [this] { ++calls; };
};

TEST_F(TweenTest, StandsStillWhilePausedOrAtTimeScaleZeroAndCompletesOnce) {
    const Tween tween = MoveTo(10, 1).OnComplete(count);
    RunFor(0.5);
    tween.Pause();
    RunFor(1);
    tween.Play();
    Time::SetScale(0.f);
    RunFor(1);
    EXPECT_NEAR(X(), 5, 1e-3);
    Time::SetScale(1.f);
    RunFor(0.5);
    // Whether or not rounding has left the last frame just short of the end, the tween is now
    // complete, and the count must still be 1.
    tween.Complete();
    EXPECT_EQ(X(), 10);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, NeitherKillingNorTheOwnersEndCallsTheCompletion) {
    Tween selfKilling;
    // The variable is declared first so that the callback can refer to the handle assigned here.
    // The tween lasts one frame, so it is killed in the very update that would complete it.
    selfKilling = MoveTo(10, 0.02f).OnUpdate([&] { selfKilling.Kill(); }).OnComplete(count);
    MoveTo(10, 1).OnComplete(count);
    object.Destroy(0.5f);
    RunFor(2);
    EXPECT_EQ(calls, 0);
}

TEST_F(TweenTest, EachStepOfALoopingSequenceStartsWhereTheLastOneEnded) {
    Sequence(object)
        .Append(MoveTo(10, 1))
        .Join(Tweens::Scale(object, 2.f, 1))
        .AppendCallback(count)
        .AppendInterval(1)
        .Append(MoveTo(4, 1))
        .SetLoops(Tween::Forever);
    for (int loop = 1; loop <= 3; ++loop) {
        RunFor(0.5);
        // A loop lasts 3 seconds: to 10, a rest, then to 4. At 0.5 the object is halfway from 0 to
        // 10, and at 2.5 halfway from 10 to 4. A later loop that began at 4 would be at 7 here,
        // not 5.
        EXPECT_NEAR(X(), 5, 1e-2);
        RunFor(2);
        EXPECT_NEAR(X(), 7, 1e-2);
        EXPECT_EQ(object.LocalScale(), Vec3(2));
        EXPECT_EQ(calls, loop);
        RunFor(0.5);
    }
}

TEST_F(TweenTest, ASequencesEaseMayRunItsTweensBackwards) {
    Sequence(object).Append(MoveTo(1, 1)).SetEase(Ease::OutBounce).OnComplete(count);
    for (int frame = 1; frame <= 50; ++frame) {
        RunFrames();
        // The bounce reaches 1 and falls back several times before its end, yet completion must
        // come once.
        EXPECT_NEAR(X(), Evaluate(Ease::OutBounce, static_cast<float>(frame) / 50), 1e-3);
    }
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, YoyoPunchAndShakeEndWhereTheyBegan) {
    Vec2 point(3, 4);
    MoveTo(10, 0.2f).SetDelay(0.1f).SetLoops(2, LoopType::Yoyo);
    const Tween punch = Tweens::PunchScale(object, Vec3(0.5f), 1, 2, 0.4f);
    Tweens::Shake(object, [&] { return point; }, [&](Vec2 to) { point = to; }, 0.5f, 100, 10, 0);
    RunFor(0.3);
    EXPECT_NEAR(X(), 10, 1e-2);
    EXPECT_GT(object.LocalScale().x, 1.3f);
    EXPECT_GT(std::abs(point.x - 3), 10);
    EXPECT_NEAR(point.y, 4, 1e-2);
    punch.Complete();
    EXPECT_EQ(object.LocalScale(), Vec3(1));
    RunFor(0.3);
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(point, Vec2(3, 4));
}

}  // namespace
}  // namespace Engine
