#include <numeric>

#include "engine/cameras/Camera.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/window/Screen.h"
#include "game/buildings/AbstractBuilding.h"
#include "game/hud/widgets/PlayArea.h"
#include "game/player/PlayerMovement.h"
#include "game/utilities/PlayerInteractionZone.h"
#include "tests/playtest/hud/HudTest.h"

namespace Tarnwick::Playtest {
namespace {

/// Somewhere the hero goes, and what he goes there for.
struct Visit {
    std::string what;
    Vec3 heroAt;
    Vec3 thing;
};

class PlayInSightTest : public HudTest {
protected:
    /// Every place where he builds, and the mouth of every road that enemies come down, a step in front of it.
    static std::vector<Visit> Visits() {
        std::vector<Visit> visits;
        for (const Ref<AbstractBuilding>& building : Level().Buildings()) {
            SceneObject& object = building->Object();
            const auto* zone = object.FindInChildren<PlayerInteractionZone>(true);
            visits.push_back({object.Path(), (zone ? zone->Object() : object).Position(), object.Position()});
        }
        for (const Ref<SceneObject>& spawn : Level().EnemySpawnPoints())
            visits.push_back({spawn->Path(), spawn->Position() + spawn->Forward() * 6.5f, spawn->Position()});
        return visits;
    }

    /// The screen point of the feet and of the head, which must both be clear of the bars.
    static void ExpectInPlay(Vec3 feet, float height, std::string_view who) {
        const Box area = PlayArea::OnScreen();
        for (const Vec3& point : {feet, feet + Vec3(0.f, height, 0.f)}) {
            const Vec3 screen = Camera::Main()->WorldToScreenPoint(point);
            EXPECT_TRUE(screen.z > 0.f && area.Contains(Vec2(screen))) << who << " at " << screen.x << ", " << screen.y;
        }
    }
};

TEST_F(PlayInSightTest, WhereverTheHeroGoesToBuildOrToMeetEnemiesHeAndWhatHeWentForAreBetweenTheBars) {
    std::vector<int> levels(20);
    std::iota(levels.begin(), levels.end(), 1);
    levels.push_back(25);  // Past the end of the list, where levels are drawn at random.
    for (const int level : levels) {
        Launch(level);
        Press("Play");
        RunUntil([] { return VirtualCamera::Live() == &Game().PlayerVCam(); }, 30);
        const std::vector<Visit> visits = Visits();
        for (const glm::ivec2& size : {glm::ivec2(540, 960), {450, 1050}, {768, 1024}}) {
            Screen::SetSize(size.x, size.y);
            for (const Visit& visit : visits) {
                Hero().Object().Get<PlayerMovement>().TeleportPlayerTo(visit.heroAt);
                RunFor(1);
                SCOPED_TRACE(fmt::format("level {} at {}x{}, {}", level, size.x, size.y, visit.what));
                ExpectInPlay(Hero().Object().Position(), 2.f, "the hero");
                ExpectInPlay(visit.thing, 2.f, visit.what);
            }
        }
        Screen::SetSize(Screen::DefaultSize.x, Screen::DefaultSize.y);
    }
}

}  // namespace
}  // namespace Tarnwick::Playtest
