/*
 * Plays real levels and measures where the signs over the world land on the screen, and how far
 * the tower and the hero's pile fade when they would hide something. Each test launches a level,
 * presses Play and waits until the match is going, then moves the hero with StandAt or turns his
 * graphics. Measurements follow a short run of the game, since positions and opacities need frames
 * to catch up. Boxes are compared in screen space, where y grows upwards. Tests that resize the
 * screen put the default size back at their end.
 */
#include "engine/cameras/Camera.h"
#include "engine/ui/layout/Canvas.h"
#include "engine/window/Screen.h"
#include "game/buildings/DefendedTower.h"
#include "game/effects/HeroSightFader.h"
#include "game/enemies/EnemyManager.h"
#include "game/hud/widgets/PlayArea.h"
#include "game/player/PlayerMovement.h"
#include "game/utilities/PlayerInteractionZone.h"
#include "tests/playtest/hud/HudTest.h"

namespace Tarnwick::Playtest {
namespace {

class WorldSignsTest : public HudTest {
protected:
    // Callers measure as soon as this returns, so the run has to be long enough for a fader to get
    // all the way back to an opacity of exactly 1.
    void StandAt(Vec3 place) {
        Hero().Object().Get<PlayerMovement>().TeleportPlayerTo(place);
        RunFor(0.6);
    }

    /// Every sign in sight, by the name of what it stands on, with the hero's bar among them.
    static std::vector<std::pair<std::string, Box>> Signs() {
        // The name is the path of the canvas's object, so two signs on one canvas share a name in
        // the failure messages.
        std::vector<std::pair<std::string, Box>> signs;
        for (const Canvas* canvas : Canvas::All()) {
            if (!dynamic_cast<const WorldCanvas*>(canvas)) continue;
            for (const SceneObject* child : canvas->Object().Children()) {
                // An inactive child counts as having no space and is passed over. So is one
                // without width, which covers nothing on the screen.
                const auto space = child->ActiveSelf() ? Widget::SpaceOf(*child) : std::nullopt;
                if (space && space->size.x > 0.f) signs.emplace_back(canvas->Object().Path(), space->ScreenBox());
            }
        }
        return signs;
    }
};

TEST_F(WorldSignsTest, WhereverTheHeroStandsToBuildTheSignsKeepApartOffHimAndBetweenTheBars) {
    for (const int level : {7, 13, 25}) {
        Launch(level);
        Press("Play");
        RunUntil([] { return Match().IsMatchGoing(); });
        std::vector<Vec3> places;
        for (const PlayerInteractionZone* zone : Level().Object().FindAllInChildren<PlayerInteractionZone>())
            places.push_back(zone->Object().Position());
        // Width over height runs from about 0.43 (450 by 1050) through 0.56 (540 by 960) to 0.75
        // (768 by 1024), so the same places are tried on narrow and wide screens.
        for (const glm::ivec2& size : {glm::ivec2(540, 960), {450, 1050}, {768, 1024}}) {
            Screen::SetSize(size.x, size.y);
            for (const Vec3& place : places) {
                StandAt(place);
                SCOPED_TRACE(
                    fmt::format("level {} at {}x{}, hero at x {} z {}", level, size.x, size.y, place.x, place.z));
                const Box area = PlayArea::OnScreen();
                const auto signs = Signs();
                for (auto sign = signs.begin(); sign != signs.end(); ++sign) {
                    const Box& box = sign->second;
                    // Only a sign wholly outside the play area is let off. One that straddles its
                    // edge still overlaps it, goes on to the next check and fails there.
                    if (box.Intersection(area).IsEmpty()) continue;  // Out of sight.
                    EXPECT_TRUE(area.Contains(box.min) && area.Contains(box.max)) << sign->first;
                    // Starting after the current sign compares each pair once: A, B and C give A
                    // with B, A with C, then B with C.
                    for (auto other = std::next(sign); other != signs.end(); ++other) {
                        EXPECT_TRUE(box.Intersection(other->second).IsEmpty()) << sign->first << " on " << other->first;
                    }
                }
            }
        }
        Screen::SetSize(Screen::DefaultSize.x, Screen::DefaultSize.y);
    }
}

TEST_F(WorldSignsTest, TheTowerUnderAttackIsMarkedOverItOrPointedToFromTheEdgeOfPlayAndTheMarkKeepsOffTheHero) {
    // The pointer's checks are skipped wherever it is hidden, so these two counts show at the end
    // that some places did reach them.
    int outOfSight = 0;
    int belowPlay = 0;
    for (const glm::ivec2& size : {glm::ivec2(540, 960), {405, 900}, {768, 1024}, {450, 1050}}) {
        // A match of its own at each size, which the walk round the level would outlast. Lakeside, a shipped place
        // that levels appended to the list leave where it is, is deeper than the view.
        Launch(15);
        Press("Play");
        RunUntil([] { return Match().IsMatchGoing(); });
        // The test deals the tower's damage itself, further down, and needs no new enemies for it.
        EnemyManager::Instance()->StopSpawningEnemies();
        DefendedTower& tower = *Level().DefendedTower();
        std::vector<Vec3> places{Level().SpawnPoint().Position()};
        for (const Ref<SceneObject>& point : Level().ItemPositions()) places.push_back(point->Position());
        for (const PlayerInteractionZone* zone : Level().Object().FindAllInChildren<PlayerInteractionZone>())
            places.push_back(zone->Object().Position());
        Screen::SetSize(size.x, size.y);
        for (const Vec3& place : places) {
            StandAt(place);
            // The mark answers to an attack, so the tower is hit afresh at each place, just before
            // the mark is looked up.
            tower.InflictDamage(1);
            RunFor(0.1);
            SCOPED_TRACE(fmt::format("{}x{}, hero at x {} z {}", size.x, size.y, place.x, place.z));
            const SceneObject* badge = Shown("Markers/Alarm");
            // An assertion rather than an expectation, because the lines after it dereference the
            // badge.
            ASSERT_TRUE(badge);
            const SceneObject& pointer = *badge->Parent()->FindDescendant("Pointer");
            const Box area = PlayArea::OnScreen();
            const Box mark = Widget::SpaceOf(*badge)->ScreenBox();
            EXPECT_TRUE(area.Contains(mark.min) && area.Contains(mark.max)) << "over the banner or the top bar";

            // The hero is taken as 2 units tall and 10 pixels wide to either side of his feet and
            // head. With feet at (270, 400) and head at (270, 480), the mark must keep out of the
            // box from (260, 400) to (280, 480).
            const Vec3 feet = Camera::Main()->WorldToScreenPoint(Hero().Object().Position());
            const Vec3 head = Camera::Main()->WorldToScreenPoint(Hero().Object().Position() + Vec3(0.f, 2.f, 0.f));
            EXPECT_TRUE(mark.Intersection(Box{Vec2(feet) - Vec2(10.f, 0.f), Vec2(head) + Vec2(10.f, 0.f)}).IsEmpty())
                << "over the hero";

            const Vec2 seen(Camera::Main()->WorldToScreenPoint(tower.Object().Position() + Vec3(0.f, 0.3f, 0.f)));
            const bool shown = pointer.Find<Widget>()->Enabled();
            // This holds one way only: the pointer may also show while this point of the tower is
            // in view, and its place and angle are then checked just the same.
            if (!area.Contains(seen)) EXPECT_TRUE(shown) << "the tower is out of sight";
            if (!shown) continue;
            ++outOfSight;
            if (seen.y < area.min.y) ++belowPlay;
            const Box arrow = Widget::SpaceOf(pointer)->ScreenBox();
            EXPECT_TRUE(area.Contains(arrow.min) && area.Contains(arrow.max));
            // The gaps from the arrow to the four sides of the area, the smallest of which must be
            // under 10. In an area from (0, 100) to (540, 900), an arrow from (500, 300) to (532,
            // 332) has gaps of 500, 200, 8 and 568, and passes with 8.
            const Vec2 low = arrow.min - area.min;
            const Vec2 high = area.max - arrow.max;
            EXPECT_LT(std::min({low.x, low.y, high.x, high.y}), 10.f) << "away from the edge";
            const Vec2 towards = seen - arrow.Center();
            const float angle = glm::degrees(std::atan2(towards.y, towards.x));
            // The remainder folds the difference into -180 to 180, as the two angles may be a full
            // turn apart. A pointer at 350 and an angle of -5 differ by 355, which folds to -5 and
            // passes.
            EXPECT_LT(std::abs(std::remainder(pointer.LocalEulerAngles().z - angle, 360.f)), 15.f);
        }
    }
    Screen::SetSize(Screen::DefaultSize.x, Screen::DefaultSize.y);
    EXPECT_GT(outOfSight, 0);
    EXPECT_GT(belowPlay, 0) << "the banner's side goes untried";
}

TEST_F(WorldSignsTest, TheTowerFadesWhileTheHeroIsBehindItAndComesBackWhenHeLeaves) {
    Launch(13);
    Press("Play");
    RunUntil([] { return Match().IsMatchGoing(); });
    const SceneObject& tower = Level().DefendedTower()->Object();
    const auto& fader = tower.Get<HeroSightFader>();
    // At the larger z the tower stands between him and the camera; at the smaller z, below, he is
    // out in front of it.
    StandAt(tower.Position() + Vec3(0.f, 0.f, 1.8f));
    EXPECT_LT(fader.Opacity(), 0.5f);
    StandAt(tower.Position() + Vec3(0.f, 0.f, -3.5f));
    EXPECT_EQ(fader.Opacity(), 1.f);
}

TEST_F(WorldSignsTest, ATallPileOnTheHerosBackFadesWhileItHidesHimWhicheverWayHeWalksAndALowOneNever) {
    Launch(7);
    Press("Play");
    RunUntil([] { return Match().IsMatchGoing(); });
    EnemyManager::Instance()->StopSpawningEnemies();
    // None comes to turn him towards it.
    for (EnemyBehaviour* enemy : Scene::FindAll<EnemyBehaviour>()) enemy->Object().Destroy();
    SceneObject& graphics = *Hero().Object().FindDescendant("Graphics");
    const auto& fader = Hero().Object().FindDescendant("BrickBasePos")->Get<HeroSightFader>();
    // Only ever adds bricks, so the low pile must be tried before the high one: carry(12) after
    // carry(2) gives ten more.
    const auto carry = [&](int count) {
        while (Hero().BricksCarried() < count) {
            Hero().GiveBrick(Level().Data().BrickPrefab().Instantiate(Hero().Object().Position()));
        }
        RunFor(1);
    };
    // Clockwise from straight up the screen, away from the camera.
    const auto face = [&](float heading) {
        // Only the graphics turn, not the hero's own object. The run afterwards gives the fader
        // time to settle before its opacity is read.
        graphics.SetRotation(Quat(glm::radians(Vec3(0.f, heading, 0.f))));
        RunFor(0.5);
        return fader.Opacity();
    };
    // Within 60 degrees of straight up the screen his back is to the camera, which puts the pile
    // in front of him. From 90 to 270 it is beside him or behind.
    const std::array upTheScreen{0.f, 20.f, 40.f, 60.f, 300.f, 320.f, 340.f};
    const std::array otherwise{90.f, 120.f, 150.f, 180.f, 210.f, 240.f, 270.f};

    carry(2);
    for (const float heading : upTheScreen) EXPECT_EQ(face(heading), 1.f) << "a low pile hides nothing, " << heading;
    carry(12);
    for (const float heading : upTheScreen)
        EXPECT_LT(face(heading), 0.5f) << "his pile is in front of him, " << heading;
    for (const float heading : otherwise)
        EXPECT_EQ(face(heading), 1.f) << "his pile is beside him or behind, " << heading;

    // Turned a little towards the camera, the pile rises beside him and behind where his bar shows when he is hurt.
    EXPECT_EQ(face(80.f), 1.f);
    // The heading and the pile stay as they were in the check above, so the bar that the damage
    // brings up is what makes the difference.
    Hero().InflictDamage(1);
    EXPECT_LT(face(80.f), 0.5f) << "over his bar";
}

}  // namespace
}  // namespace Tarnwick::Playtest
