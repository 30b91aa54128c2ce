#include "engine/ui/layout/Canvas.h"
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
    void StandAt(Vec3 place) {
        Hero().Object().Get<PlayerMovement>().TeleportPlayerTo(place);
        RunFor(0.6);
    }

    /// Every sign in sight, by the name of what it stands on, with the hero's bar among them.
    static std::vector<std::pair<std::string, Box>> Signs() {
        std::vector<std::pair<std::string, Box>> signs;
        for (const Canvas* canvas : Canvas::All()) {
            if (!dynamic_cast<const WorldCanvas*>(canvas)) continue;
            for (const SceneObject* child : canvas->Object().Children()) {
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
                    if (box.Intersection(area).IsEmpty()) continue;  // Out of sight.
                    EXPECT_TRUE(area.Contains(box.min) && area.Contains(box.max)) << sign->first;
                    for (auto other = std::next(sign); other != signs.end(); ++other) {
                        EXPECT_TRUE(box.Intersection(other->second).IsEmpty()) << sign->first << " on " << other->first;
                    }
                }
            }
        }
        Screen::SetSize(Screen::DefaultSize.x, Screen::DefaultSize.y);
    }
}

TEST_F(WorldSignsTest, TheTowerFadesWhileTheHeroIsBehindItAndComesBackWhenHeLeaves) {
    Launch(13);
    Press("Play");
    RunUntil([] { return Match().IsMatchGoing(); });
    const SceneObject& tower = Level().DefendedTower()->Object();
    const auto& fader = tower.Get<HeroSightFader>();
    StandAt(tower.Position() + Vec3(0.f, 0.f, 1.8f));
    EXPECT_LT(fader.Opacity(), 0.5f);
    StandAt(tower.Position() + Vec3(0.f, 0.f, -3.5f));
    EXPECT_EQ(fader.Opacity(), 1.f);
}

TEST_F(WorldSignsTest, ATallPileOnTheHerosBackFadesWhileItHidesHimAndALowOneNever) {
    Launch(3);
    Press("Play");
    RunUntil([] { return Match().IsMatchGoing(); });
    EnemyManager::Instance()->StopSpawningEnemies();
    SceneObject& graphics = *Hero().Object().FindDescendant("Graphics");
    const auto& fader = Hero().Object().FindDescendant("BrickBasePos")->Get<HeroSightFader>();
    const auto carry = [&](int count) {
        while (Hero().BricksCarried() < count) {
            Hero().GiveBrick(Level().Data().BrickPrefab().Instantiate(Hero().Object().Position()));
        }
        RunFor(1);
    };
    const auto face = [&](float heading) {
        graphics.SetLocalEulerAngles({0.f, heading, 0.f});
        RunFor(0.5);
        return fader.Opacity();
    };

    carry(2);
    EXPECT_EQ(face(0.f), 1.f) << "a low pile hides nothing";
    carry(12);
    EXPECT_LT(face(0.f), 0.5f) << "walking away from the camera, his pile stands between it and him";
    EXPECT_EQ(face(180.f), 1.f) << "walking towards it, he stands in front of his pile";
}

}  // namespace
}  // namespace Tarnwick::Playtest
