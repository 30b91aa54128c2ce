/*
 * Builds single HUD widgets from templates on a canvas, drives them through their methods or
 * through simulated touches, and reads back text, colour, scale and position. Make() puts the
 * piece under the stage and Named() finds parts of it by name. Animations run in game time, so a
 * result is read after RunFor has passed their end, or in the midst of them where an interruption
 * is checked. The last two tests cover the stat and shop data that such widgets show.
 */
#include "engine/core/Preferences.h"
#include "engine/ui/touch/EventDispatcher.h"
#include "engine/window/Screen.h"
#include "foundation/FoundationTypes.h"
#include "game/GameTypes.h"
#include "game/hud/widgets/PopupTextHandler.h"
#include "game/hud/widgets/UIAnchorImage.h"
#include "game/hud/widgets/UIAnimatedProgressBar.h"
#include "game/hud/widgets/UIHealthBar.h"
#include "game/hud/widgets/UILevelProgressBarControllerOld.h"
#include "game/hud/widgets/UIResource.h"
#include "game/shop/ItemShopData.h"
#include "game/stats/PlayerStatsData.h"
#include "tests/support/EngineTest.h"

namespace Tarnwick {
namespace {

/// The HUD's pieces on a bare canvas, before a camera at the origin.
class WidgetTest : public EngineTest {
protected:
    // The component types are registered before the stage is instantiated and before the tests
    // name them in templates of their own. Camera and touch input sit on the same object as the
    // canvas.
    WidgetTest() : EngineTest(ShippedContent::Yes) {
        RegisterFoundationTypes();
        RegisterGameTypes();
        AddContent("Template Stage: {Canvas: {}, Camera: {}, EventDispatcher: {}, StandardInputModule: {}}");
        stage = Template<>("Stage").Instantiate();
    }

    // Takes the piece as inline content text, instantiates it below the stage and returns its T.
    // The template has the same name on every call.
    template <class T>
    T& Make(std::string_view object) {
        AddContent(fmt::format("Template Piece: {}", object));
        return Template<T>("Piece").Instantiate(*stage);
    }
    // The name must exist below the stage, as the result of the search is used without a check.
    template <class T>
    T& Named(std::string_view name) const {
        return stage->FindDescendant(name)->Get<T>();
    }

    Ref<SceneObject> stage;
};

TEST_F(WidgetTest, TheJoystickSendsUnitDirectionsFromACentreThatTrailsTheFinger) {
    Make<SceneObject>("{VirtualInvisibleJoystick: {controlPath: Stick}}");
    // A reference, so that it shows the control's value after every touch below.
    const Vec2& stick = Input::Control("Stick").value;
    Input::Press({100.f, 300.f});
    Input::Move({103.f, 300.f});
    // A shift of 3 pixels already gives length 1: the stick reports a direction and not how far
    // the finger went.
    EXPECT_EQ(stick, Vec2(1.f, 0.f));
    // The centre follows to one radius behind the finger. The radius is 54 in this window, so it
    // comes to rest at x = 400 - 54 = 346.
    Input::Move({400.f, 300.f});
    Input::Move({346.f, 310.f});  // Straight above a centre that is one radius behind.
    EXPECT_THAT(stick, IsNear(Vec2(0.f, 1.f), 0.001f));
    Input::Lift();
    EXPECT_EQ(stick, Vec2(0.f));
    Input::Press({500.f, 800.f});
    Input::Move({500.f, 790.f});
    EXPECT_EQ(stick, Vec2(0.f, -1.f));
    Input::Lift();

    // A window made twice as wide after the stick was made gives it twice the radius.
    Screen::SetSize(1080, 1920);
    Input::Press({100.f, 300.f});
    Input::Move({400.f, 300.f});
    // The radius is now 108, which puts the centre at x = 400 - 108 = 292.
    Input::Move({292.f, 310.f});
    EXPECT_THAT(stick, IsNear(Vec2(0.f, 1.f), 0.001f));
    // The window's size outlasts this test, so it is put back for those that follow.
    Screen::SetSize(Screen::DefaultSize.x, Screen::DefaultSize.y);
}

TEST_F(WidgetTest, AnAnimatedBarTakesItsFullColourOnlyAtAHundredPercent) {
    auto& bar = Make<UIAnimatedProgressBar>("{template: PercentageBar}");
    const Label& text = Named<Label>("Percentage");
    bar.DoAnimatedPercentage(0.1f, 1.f);
    RunFor(2);
    EXPECT_EQ(text.Text(), "100%");
    // Color() is the label's ordinary colour, which it has again at 75 percent further down.
    EXPECT_NE(text.GetColor(), Color());
    EXPECT_NEAR(Named<Widget>("Edge").ScreenPosition().x, Named<Widget>("Fill").ScreenBox().max.x, 0.01f);

    // The same bar is used again after being full, so the full colour has to be taken back as
    // well.
    bar.DoAnimatedPercentage(0.5f, 0.75f);
    RunFor(2);
    EXPECT_EQ(text.Text(), "75%");
    EXPECT_EQ(text.GetColor(), Color());
}

TEST_F(WidgetTest, AHealthBarKeepsItsHealthUnderANewMaximumAndHidesWhenFull) {
    auto& bar = Make<UIHealthBar>("{template: HealthBar, UIHealthBar: {hideWhenFull: true}}");
    bar.SetMaxHealth(49.f, true);
    // With true the bar is filled to the new maximum, 49 of 49, and being full it hides.
    EXPECT_FALSE(Named<Widget>("Bar").Object().IsActive());
    bar.SetMaxHealth(196.f, false);
    // A maximum of 0 must be ignored, since a share of it cannot be worked out. The bar keeps 49 /
    // 196 = 0.25 from the call before.
    bar.SetMaxHealth(0.f, true);
    RunFrames();
    EXPECT_FLOAT_EQ(bar.Fill(), 0.25f);
    EXPECT_TRUE(Named<Widget>("Bar").Object().IsActive());
}

TEST_F(WidgetTest, AnEnemyMarkerPointsFromTheEdgeAtWhatIsNearButOutOfSight) {
    auto& marker = Make<UIAnchorImage>("{template: EnemyMarker}");
    const Widget& arrow = marker.Object().Get<Widget>();
    SceneObject& enemy = SceneObject::Create("Enemy");
    marker.Init(enemy, Vec3(0.f), 0.f);
    // Moves the enemy, gives the marker two frames to follow and tells whether its arrow is drawn.
    const auto shownFor = [&](Vec3 position) {
        enemy.SetPosition(position);
        RunFrames(2);
        return arrow.Enabled();
    };
    // The camera looks along z from the origin. Straight ahead the enemy is in sight, at x = -100
    // it is too far off to matter, and at x = -5 it is near but just outside the view.
    EXPECT_FALSE(shownFor({0.f, 0.f, 10.f}));
    EXPECT_FALSE(shownFor({-100.f, 0.f, 10.f}));
    EXPECT_TRUE(shownFor({-5.f, 0.f, 10.f}));
    // The arrow stops 24 pixels inside the left edge, halfway up, and its right side is turned to
    // the left, towards the enemy.
    EXPECT_THAT(arrow.ScreenPosition(), IsNear(Vec2(24.f, 480.f), 0.1f));
    EXPECT_THAT(marker.Object().Right(), IsNear(-Axis::Right, 0.01f));
    EXPECT_TRUE(shownFor({0.f, 0.f, -10.f}));

    // Its bounds follow the window as it is resized, as the view does.
    EXPECT_TRUE(shownFor({-8.f, 0.f, 10.f}));
    // The middle of the window now lies at x = 540, which was its whole width before. An enemy
    // slightly to the right of the middle is therefore beyond the old bounds though plainly in
    // view.
    Screen::SetSize(1080, 1920);
    EXPECT_TRUE(shownFor({-8.f, 0.f, 10.f}));
    EXPECT_FALSE(shownFor({1.f, 0.f, 10.f})) << "In sight, though beyond the width that the window had before.";
    Screen::SetSize(Screen::DefaultSize.x, Screen::DefaultSize.y);

    // The marker has to get through two frames with its target gone.
    enemy.Destroy();
    RunFrames(2);
}

TEST_F(WidgetTest, ASecondMessageReplacesTheFirstAndWaitsAfresh) {
    auto& popup = Make<PopupTextHandler>("{Label: {}, PopupTextHandler: {bounceTime: 0.1, bounceDisappearTime: 0.1}}");
    popup.ShowText("First", 1.f);
    RunFor(0.8);
    popup.ShowText("Second", 1.f);
    RunFor(0.8);
    // At 1.6 seconds the first message's second has run out, but the new one started at 0.8 and
    // must still stand at full size.
    EXPECT_EQ(popup.Object().Get<Label>().Text(), "Second");
    EXPECT_EQ(popup.Object().LocalScale(), Vec3(1.f));
    // 1.4 seconds after the second call, its 0.1 of bounce, 1 of waiting and 0.1 of vanishing are
    // over.
    RunFor(0.6);
    EXPECT_EQ(popup.Object().LocalScale(), Vec3(0.f));
}

TEST_F(WidgetTest, TheCoinCounterComesBackToRestAfterAnInterruptedShake) {
    auto& counter = Make<UIResource>("{Label: {offset: [7, 9]}, UIResource: {resourceIcon: ., resourceText: .}}");
    const Label& text = counter.Object().Get<Label>();
    counter.HighlightNotEnoughResources();
    RunFrames(3);
    EXPECT_NE(text.AnchoredPosition().x, 7.f);
    EXPECT_NE(text.GetColor(), Color());
    // The second shake begins while the label is off its place and coloured. It must return to the
    // offset (7, 9) and the first colour, not to what it found.
    counter.HighlightNotEnoughResources();
    RunFor(1);
    EXPECT_THAT(text.AnchoredPosition(), IsNear(Vec2(7.f, 9.f), 0.001f));
    EXPECT_EQ(text.GetColor(), Color());
}

TEST_F(WidgetTest, TheSegmentedBarGrowsAndShrinksItsRowOfUnits) {
    // The row starts with a single unit, from which the others have to be made. One label serves
    // as both level and progress text, and the progress is what it shows in the end.
    auto& bar =
        Make<UILevelProgressBarControllerOld>(R"({children: {Row: {children: {Unit: {Image: {}}}}, Text: {Label: {}}},
        UILevelProgressBarControllerOld: {singleProgressUnit: Unit, container: ., progressContainer: Row, lvlText: Text,
                                          progressText: Text}})");
    const auto lit = [&] {
        RunFrames();
        std::string units;
        // Draws the row as text, one sign for each image: # for a lit unit and a dot for an unlit
        // one.
        for (const Image* unit : bar.Object().FindAllInChildren<Image>()) units += unit->Enabled() ? '#' : '.';
        return units + ' ' + Named<Label>("Text").Text();
    };
    // Of these numbers 4 is the count of units and 3 how many are lit. SetMaxed then cuts the row
    // down to one lit unit.
    bar.SetNewLevel(2, 4, 3);
    EXPECT_EQ(lit(), "###. 3/4");
    bar.SetProgress(1);
    EXPECT_EQ(lit(), "#... 1/4");
    bar.SetMaxed();
    EXPECT_EQ(lit(), "# 1/1");
}

TEST_F(WidgetTest, AStoredStatLevelOutsideTheTableReadsTheNearestRow) {
    auto& stats = Content::Load<PlayerStatsData>("PlayerStats");
    stats.Init();
    EXPECT_EQ(Preferences::GetInt("PlayerCoinsLv"), 1);
    while (!stats.IsMaxed(StatType::Hp)) stats.IncreaseLevel(StatType::Hp);
    // Health at the highest level and speed at the first are kept as the values that the outermost
    // rows give.
    const int topHp = stats.Hp();
    const float baseSpeed = stats.Speed();

    // The largest int is also the one that a further increase would overflow, so IncreaseLevel
    // must leave it alone.
    Preferences::SetInt("PlayerHpLv", std::numeric_limits<int>::max());
    Preferences::SetInt("PlayerSpeedmultLv", -4);
    stats.Init();
    stats.IncreaseLevel(StatType::Hp);
    EXPECT_EQ(stats.Hp(), topHp);
    EXPECT_EQ(stats.Speed(), baseSpeed);
    // The stored -4 is read as level 1, the lowest.
    EXPECT_EQ(stats.SpeedLevel(), 1);
    // Reading the nearest row does not rewrite the preference: the stored number stays as it was.
    EXPECT_EQ(Preferences::GetInt("PlayerHpLv"), std::numeric_limits<int>::max());
}

TEST_F(WidgetTest, AnItemUnlocksInEqualStepsAndGoesOnSaleAfterItsLastLevel) {
    AddContent(R"(
        ItemShopData TestSlowItem: {isAdUnlocked: true, startUnlockingLevel: 3, endUnlockingLevel: 6}
        ItemShopData TestQuickItem: {startUnlockingLevel: 4, endUnlockingLevel: 4})");
    const auto& slow = Content::Load<ItemShopData>("TestSlowItem");
    const auto& quick = Content::Load<ItemShopData>("TestQuickItem");
    // Levels 3 to 6 make four steps of 0.25: level 3 gives 1/4, level 5 gives 3/4 and level 6
    // gives 1. Earlier levels give 0 and later ones stay at 1. The quick item starts and ends at
    // level 4, so one step unlocks it whole.
    const std::tuple<const ItemShopData*, int, float> cases[] = {
        {&slow, 2, 0.f}, {&slow, 3, 0.25f}, {&slow, 5, 0.75f}, {&slow, 6, 1.f},
        {&slow, 9, 1.f}, {&quick, 3, 0.f},  {&quick, 4, 1.f},
    };
    for (const auto& [item, level, progress] : cases)
        EXPECT_FLOAT_EQ(item->ProgressFromLevelCompleted(level), progress) << item->Name() << " at " << level;
    // Completing level 6 is the last step, so the item is on sale from level 6 + 1 = 7.
    EXPECT_EQ(slow.UnlockedLevel(), 7);
}

}  // namespace
}  // namespace Tarnwick
