/*
 * Checks small helpers on a bare engine without a player or a level: the custom tick, trigger
 * areas, the countdown timer, the scale and idle effectors, and moving an object under a parent.
 * Components such as TickCounter and Tracked exist just to be called or found. Events are gathered
 * in a string or a vector, so that their order and number are checked along with their occurrence.
 */
#include "game/effects/BounceEffector.h"
#include "game/effects/IdleMovementEffector.h"
#include "game/effects/PopUpEffector.h"
#include "game/utilities/CustomUpdateCaller.h"
#include "game/utilities/SimpleTimer.h"
#include "game/utilities/StaticUtilities.h"
#include "game/utilities/TriggerArea.h"
#include "tests/support/EngineTest.h"

namespace Tarnwick {
namespace {

using UtilitiesTest = EngineTest;

// Counts its calls. The timer test also uses it as a plain component to own a SimpleTimer.
struct TickCounter final : Component, ICustomUpdate {
    void CustomUpdate() override { ++ticks; }

    int ticks = 0;
};

TEST_F(UtilitiesTest, TheCustomTickDropsLeftOverTimeAndSurvivesItsUpdaters) {
    auto& caller = SceneObject::Create("Caller").Add<CustomUpdateCaller>();
    caller.UpdateTickTime = 0.05f;
    auto& counter = SceneObject::Create("Counter").Add<TickCounter>();
    caller.AddUpdater(&counter);
    // Added twice, it is called twice per tick: 30 frames hold 10 ticks, one every 3 frames, which
    // makes 20 calls. Time beyond a full tick is dropped, not carried over.
    caller.AddUpdater(&counter);
    RunFrames(30);
    EXPECT_EQ(counter.ticks, 20);
    // This takes off one of the two entries, so the next tick adds a single call, 20 + 1 = 21.
    EXPECT_TRUE(caller.RemoveUpdater(&counter));
    RunFrames(3);
    EXPECT_EQ(counter.ticks, 21);
    // A destroyed updater has to leave the list without a call to RemoveUpdater.
    counter.Object().Destroy();
    RunFrames(3);
    EXPECT_TRUE(caller.UpdatersList().empty());
}

struct Tracked final : Component {};

class TrackedArea final : public TriggerArea<Tracked> {
public:
    // Naming the base brings in the fields it describes, which is how the template can set
    // searchedTag.
    static void Describe(TypeBuilder<TrackedArea>& type) { type.Base<TriggerArea<Tracked>>(); }
};

TEST_F(UtilitiesTest, ATriggerAreaTellsOfTheFirstToComeAndOfEveryTaggedOneThatGoes) {
    // The type must be registered before a template that names it is instantiated.
    Types::Register<TrackedArea>();
    AddContent(R"(
        Template Area: {SphereCollider: {radius: 1, isTrigger: true}, TrackedArea: {searchedTag: Tracked}}
        Template Visitor: {position: [5, 0, 0], SphereCollider: {radius: 0.2}})");
    auto& area = Template<TrackedArea>("Area").Instantiate();
    std::string events;
    const auto named = [&events](std::string_view what) {
        return [&events, what](Tracked& entity) { events += fmt::format("{} {} ", what, entity.Object().Name()); };
    };
    const auto first = area.FirstEntityEntered.Subscribe(named("first"));
    const auto entered = area.EntityEntered.Subscribe(named("entered"));
    const auto left = area.EntityLeft.Subscribe(named("left"));
    const auto empty = area.AreaIsEmpty.Subscribe([&events] { events += "empty "; });
    const auto visitor = [](std::string name, std::string tag, bool tracked) -> SceneObject& {
        SceneObject& object = Template<>("Visitor").Instantiate();
        object.SetName(std::move(name));
        object.SetTag(std::move(tag));
        if (tracked) object.Add<Tracked>();
        return object;
    };
    // Those that only bear the tag, or only the component, count for nothing when they come.
    SceneObject* visitors[] = {&visitor("A", "Tracked", true), &visitor("B", "Tracked", true),
                               &visitor("Untagged", "", true), &visitor("Late", "Tracked", false)};
    const auto moveAll = [&](Vec3 position) {
        // Two frames for each visitor, so that they come and go one at a time in the array's
        // order.
        for (SceneObject* object : visitors) object->SetPosition(position), RunFrames(2);
    };
    moveAll(Vec3(0.f));
    // Late had no component when it came in, so its entry went untold. With tag and component it
    // counts when it leaves.
    visitors[3]->Add<Tracked>();
    moveAll({5, 0, 0});
    // AreaIsEmpty fires before EntityLeft: A goes while B is still inside, then B's exit gives
    // "empty left B". Late's exit finds the area empty as well and gives "empty" once more.
    // Untagged appears nowhere.
    EXPECT_EQ(events, "first A entered A entered B left A empty left B empty left Late ");
    EXPECT_TRUE(area.IsEmpty());
}

TEST_F(UtilitiesTest, ASimpleTimerCountsDownAcrossMinutesAndEndsOnce) {
    SimpleTimer timer(SceneObject::Create("Holder").Add<TickCounter>());
    std::vector<int> shown;
    int ends = 0;
    const auto changes =
        timer.TimerChanged.Subscribe([&](SimpleTimer& t) { shown.push_back(t.Minutes() * 100 + t.Seconds()); });
    const auto ending = timer.TimerEnded.Subscribe([&] { ++ends; });
    timer.StartTimer();
    timer.ResetAndRestart(61, 0);
    // Starting a timer that already runs must not make it count twice as fast.
    timer.StartTimer();
    RunFor(2.5);
    timer.StopTimer();
    RunFor(5);
    // From 61 seconds, the first change shows 1:00 and the second 0:59. The 5 seconds after
    // StopTimer add nothing.
    EXPECT_THAT(shown, testing::ElementsAre(100, 59));
    timer.StartTimer();
    RunFor(65);
    // The timer goes on from 59, and 58 down to 0 makes 59 further changes: 2 + 59 = 61.
    EXPECT_EQ(shown.size(), 61u);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(timer.IsRunning());
}

TEST_F(UtilitiesTest, EffectorsComeBackToTheirObjectsOwnScaleHoweverTheyAreInterrupted) {
    const Ref object = SceneObject::Create("Sign");
    object->SetLocalScale(2.f);
    auto& bounce = object->Add<BounceEffector>();
    auto& popUp = object->Add<PopUpEffector>();
    RunFrames();
    EXPECT_LT(object->LocalScale().x, 0.1f);
    RunFor(0.6);
    bounce.Bounce();
    RunFor(0.5);
    // The second bounce starts while the first still distorts the scale. It must work from the
    // object's own 2, so that it rests at 2 * 1.5 = 3 and later returns to 2.
    bounce.Bounce();
    RunFor(1);
    EXPECT_NEAR(object->LocalScale().x, 3.f, 0.01f);
    RunFor(1.1);
    EXPECT_EQ(object->LocalScale(), Vec3(2.f));

    std::optional<Vec3> scaleAtCallback;
    // The callback runs at scale 0 while the object still exists, and after that the object is
    // destroyed.
    popUp.Disappear(true, [&] { scaleAtCallback = object->LocalScale(); });
    RunFor(0.6);
    EXPECT_EQ(scaleAtCallback, Vec3(0.f));
    EXPECT_FALSE(object);
}

TEST_F(UtilitiesTest, IdleMovementSwingsAboutItsStartUntilItIsStopped) {
    SceneObject& object = SceneObject::Create("Pickup");
    object.SetPosition(Axis::Up);
    auto& idle = object.Add<IdleMovementEffector>();
    RunFor(9);
    EXPECT_NEAR(object.Position().y, 1.1f, 0.001f);
    RunFor(3);
    idle.Stop();
    // After Stop a further second passes, in which the object must hold its height and heading. It
    // started at height 1 and swings 0.1 to either side.
    RunFor(1);
    EXPECT_NEAR(object.Position().y, 0.9f, 0.001f);
    EXPECT_NEAR(object.EulerAngles().y, 144.f, 2.f);
}

TEST_F(UtilitiesTest, AnObjectMovedUnderAScaledParentKeepsEitherItsLocalOrItsTrueSize) {
    SceneObject& hand = SceneObject::Create("Hand");
    hand.SetLocalScale(2.f);
    // With the parent's scale the item at (1, 2, 3) ends at (2, 4, 6) and is twice as large. With
    // ignoreScale it keeps its place and size in the world.
    for (const auto [ignoreScale, factor] : {std::pair(false, 2.f), {true, 1.f}}) {
        SceneObject& item = SceneObject::Create("Item");
        item.SetPosition({1, 2, 3});
        StaticUtilities::MoveToParentKeepLocalState(item, hand, ignoreScale);
        EXPECT_EQ(item.Position(), Vec3(1, 2, 3) * factor);
        EXPECT_EQ(item.WorldScale(), Vec3(factor));
    }
}

}  // namespace
}  // namespace Tarnwick
