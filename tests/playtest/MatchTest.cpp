/*
 * Plays matches in the full game and checks what they leave behind: the result, the level number,
 * coins, the journal and the objects in the scene. A test usually boots at a chosen level, starts
 * a match, forces an event such as a death or an early end, and runs frames to see what follows.
 * Restarts go through a second Boot on the same folder, and extreme or faulty states come from
 * stored preferences or from content added as text. Calls made directly on the managers take the
 * place of long play where only the consequence matters.
 */
#include "engine/core/Preferences.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/ui/widgets/Label.h"
#include "foundation/settings/SettingsData.h"
#include "game/bricks/Brick.h"
#include "game/buildings/BuildableWall.h"
#include "game/buildings/DefendedTower.h"
#include "game/enemies/EnemyBehaviour.h"
#include "game/enemies/EnemyManager.h"
#include "tests/playtest/GameTest.h"

namespace Tarnwick::Playtest {
namespace {

using testing::SizeIs;

// The largest int serves as damage that nothing outlives and as a sum of coins that would overflow
// if it were simply added.
constexpr int Largest = std::numeric_limits<int>::max();

class MatchTest : public GameTest {
protected:
    static std::string ReasonOfDefeat() { return Scene::FindByName("Reason")->Get<Label>().Text(); }

    /// Goes on to the first level for which the condition holds.
    void AdvanceUntil(const std::function<bool()>& condition) {
        // The tutorial test comes first, so the condition is never asked about a tutorial. It is
        // asked once for each other level on the way, the last included, which lets a caller
        // record levels inside it.
        while (Level().IsTutorial() || !condition()) {
            // Ends a search that finds nothing. The assertion returns from this helper only, and
            // the calling test goes on.
            ASSERT_LT(Levels().LevelNumber(), 60);
            Levels().GoToNextLevel();
            RunUntil([] { return !Levels().IsLoading(); });
        }
    }
};

TEST_F(MatchTest, EveryShippedDefinitionLoads) {
    Boot();
    EXPECT_THAT(Content::CheckAll(), testing::IsEmpty());
}

TEST_F(MatchTest, BothTutorialsAreLearnedByTouchesAndProgressOutlastsARestart) {
    Boot();
    // Both events write to one string, so it keeps their order as well as their number. The walls
    // are those of the first level, which is why only that round looks at the string.
    std::string gate;
    for (BuildableWall* wall : Scene::FindAll<BuildableWall>()) {
        wall->DestroyedEvent.Subscribe(wall, [&gate] { gate += "down "; });
        wall->RebuiltEvent.Subscribe(wall, [&gate] { gate += "rebuilt "; });
    }
    for (const int level : {1, 2}) {
        const MatchRecord record = PlayMatch();
        EXPECT_EQ(record.level, level);
        EXPECT_TRUE(record.won);
        EXPECT_GT(record.bricks, 0);
        EXPECT_GT(record.seconds, Level().Data().Time() + 2) << "The countdown must wait for the lesson.";
        if (level == 1)
            EXPECT_THAT(gate, testing::StartsWith("down rebuilt ")) << "The lesson's zombie breaks the gate.";
    }
    Tap("NextLevel");
    const int coins = Wallet().Coins();
    EXPECT_GT(coins, 0);

    // Booting without a level takes up the stored progress: levels 1 and 2 are won, so 3 is next.
    Boot();
    EXPECT_EQ(Levels().LevelNumber(), 3);
    EXPECT_EQ(Wallet().Coins(), coins);
}

TEST_F(MatchTest, TheCountdownWinsTheMatchAndItsCompletionIsReportedOnceEver) {
    Boot(3);
    const MatchRecord record = PlayMatch();
    EXPECT_TRUE(record.won);
    EXPECT_NEAR(record.seconds, Level().Data().Time(), 0.1);
    EXPECT_FALSE(EnemyManager::Instance()->HasSpawnedEnemies());
    EXPECT_EQ(Preferences::GetInt("coins"), Wallet().Coins());
    EXPECT_THAT(Journal({R"("level_start",{"level_id":"3","attempt":"1"})"}), SizeIs(1));
    EXPECT_THAT(Journal({"level_03_completed"}), SizeIs(1));

    // The next level was never chosen, so the restart plays level 3 again. The journal now holds
    // only the new run, which shows the start but no second completion.
    Boot();
    StartMatch();
    Match().EndMatch(true);
    RunFor(1);
    EXPECT_THAT(Journal({"level_03_start"}), SizeIs(1));
    EXPECT_THAT(Journal({"level_03_completed"}), SizeIs(0));
}

TEST_F(MatchTest, DeathLosesAndARetryStartsAFreshLevelAsTheSecondAttempt) {
    Boot(3);
    StartMatch();
    RunFor(8);
    // The reference is taken while the level lives and turns false once the level is destroyed,
    // which the retry has to bring about. The copied list of enemies is used the same way.
    const Ref<LevelController> lostLevel = Level();
    const auto enemies = EnemyManager::Instance()->SpawnedEnemies();
    Hero().InflictDamage(Largest);
    // No frame has run since the blow, so the defeat must be recorded within the damage call
    // itself.
    ASSERT_EQ(session->MatchesPlayed(), 1);
    EXPECT_FALSE(session->LastMatch()->won);
    EXPECT_EQ(ReasonOfDefeat(), "You died");

    Tap("Retry");
    RunUntil([] { return Match().IsMatchGoing(); });
    EXPECT_FALSE(lostLevel);
    EXPECT_THAT(enemies, testing::Each(testing::IsFalse()));
    EXPECT_TRUE(Hero().HasFullHealth());
    RunFor(0.5);
    EXPECT_THAT(Journal({R"("level_start",{"level_id":"3","attempt":"2"})"}), SizeIs(1));
}

TEST_F(MatchTest, TheTowersFallLosesOnceAndTakesTheHeroWithIt) {
    Boot(3);
    AdvanceUntil([] { return static_cast<bool>(Level().DefendedTower()); });
    StartMatch();
    // An invincible hero cannot fall to enemies here, so his death below can only come from the
    // tower.
    Hero().GiveInvincibility(100.f);
    Level().DefendedTower()->InflictDamage(Largest);
    // Runs past the moment at which the countdown would have won the match; a second result would
    // raise the count of matches to 2.
    RunFor(Level().Data().Time() + 1);
    ASSERT_EQ(session->MatchesPlayed(), 1);
    EXPECT_FALSE(Hero().IsAlive());
    EXPECT_EQ(ReasonOfDefeat(), "Base destroyed");
    EXPECT_THAT(Journal({"level_failed"}), SizeIs(1));
}

TEST_F(MatchTest, TheSecondLessonGivesControlBackWhenItsZombieFallsBeforeTheTowerIsHurt) {
    Boot(2);
    StartMatch();
    const DefendedTower& tower = *Level().DefendedTower();
    Scene::FindByName("FirstZombie")->Get<EnemyBehaviour>().Kill(false, false, false);
    RunFor(1);
    // Makes sure of the case under test: with any damage to the tower, the lesson could have gone
    // on in the usual way.
    ASSERT_EQ(tower.Hp(), tower.MaxHealth());
    const Vec3 start = Hero().Object().Position();
    Touches::Steer({1, 0, 0});
    RunFor(1);
    Touches::Steer({});
    EXPECT_GT(glm::distance(Hero().Object().Position(), start), 1.f);
}

TEST_F(MatchTest, ALessonThatEndsAfterItsMatchIsLostStartsNoCountdown) {
    Boot();
    StartMatch();
    ASSERT_TRUE(Level().IsTutorial());
    bool ended = false;
    Level().TutorialPhaseEndedEvent.Subscribe(&Level(), [&ended] { ended = true; });
    // The order is the point: the match is lost first, and the lesson ends into a match that is
    // already over. The five seconds after it leave room for a delayed start of the countdown.
    Match().EndMatch(false);
    Level().EndTutorialPhase();
    RunFor(5);
    EXPECT_FALSE(ended);
    EXPECT_FALSE(EnemyManager::Instance()->HasSpawnedEnemies());
}

TEST_F(MatchTest, SkippingALostTutorialBringsTheTimerBack) {
    Boot(2);
    StartMatch();
    EXPECT_FALSE(Scene::FindByName("Timer"));
    // The tower is worn down by real enemies, which takes longer than the default wait of 15
    // seconds.
    RunUntil([] { return Level().DefendedTower()->Hp() < Level().DefendedTower()->MaxHealth() / 2; }, 120);
    Hero().Kill();
    Tap("SkipLevel");
    WatchAd();
    StartMatch();
    EXPECT_TRUE(Scene::FindByName("Timer"));
}

TEST_F(MatchTest, QuickLevelChangesLeaveOneLevelAndPlayWaitsForIt) {
    Boot(3);
    // Two steps from 3 lead to 5, and the reload must keep that number although levels are still
    // being changed.
    Levels().GoToNextLevel();
    Levels().GoToNextLevel();
    session->RunFrame();
    Levels().ReloadLevel();
    StartMatch();
    RunFor(1);
    EXPECT_THAT(Scene::FindAll<LevelController>(), SizeIs(1));
    EXPECT_EQ(Levels().LevelNumber(), 5);
    EXPECT_TRUE(Match().IsMatchGoing());

    // A change in the very frame in which the level before it was built: only the level that stays is announced.
    struct LateCall : Component {
        std::function<void()> call;
        void OnLateUpdate() override { call(); }
    };
    Match().EndMatch(true);
    std::vector<Ref<LevelController>> announced;
    const auto listening = Levels().LevelLoadedEvent.Subscribe([&] { announced.push_back(Levels().CurrentLevel()); });
    // Only compared, never followed, so it does not matter that this level is destroyed during the
    // change.
    const LevelController* going = Levels().CurrentLevel().Get();
    bool changed = false;
    SceneObject::Create("LateCall").Add<LateCall>().call = [&] {
        // Acts once, in the first late update that sees a level other than the old one. Between
        // two levels there may be none at all, hence the test for null.
        if (changed || !Levels().CurrentLevel() || Levels().CurrentLevel().Get() == going) return;
        changed = true;
        Levels().GoToNextLevel();
    };
    Levels().GoToNextLevel();
    RunFor(1);
    // From 5 the outer call leads to 6 and the late one to 7. Level 6 must go unannounced, and the
    // one announced level must still exist.
    ASSERT_THAT(announced, SizeIs(1));
    EXPECT_TRUE(announced.front());
    EXPECT_EQ(Levels().LevelNumber(), 7);
}

TEST_F(MatchTest, ReadyingTheNextLevelDrawsNothingFromTheGeneratorAndARetryKeepsItsScenery) {
    Boot(20);
    const auto scenery = [] { return Level().Object().Get<MeshRenderer>().GetModel().Get(); };
    const Model* played = scenery();
    // A copy of the generator at this moment. If preparing the level drew even one number, the two
    // would give different values below.
    RandomGenerator untouched = Random();
    Levels().PrepareNextLevel();
    EXPECT_EQ(Random().Value(), untouched.Value());

    Levels().ReloadLevel();
    RunUntil([] { return !Levels().IsLoading(); });
    EXPECT_EQ(scenery(), played);
    Levels().GoToNextLevel();
    RunUntil([] { return !Levels().IsLoading(); });
    EXPECT_NE(scenery(), played);
}

TEST_F(MatchTest, TheLowestQualityLeavesOutTheSmallThingsOfTheScenery) {
    Store(R"({"quality": 0})");
    Boot(20);
    SceneObject* detail = nullptr;
    // Looks through all children without stopping, so the last one named Detail counts.
    for (SceneObject* child : Level().Object().Children()) detail = child->Name() == "Detail" ? child : detail;
    ASSERT_TRUE(detail);
    const auto faceCount = [](const SceneObject& object) {
        std::size_t faces = 0;
        for (const Mesh& mesh : object.Get<MeshRenderer>().GetModel()->Meshes()) faces += mesh.faces.size();
        return faces;
    };
    EXPECT_FALSE(detail->IsActive());
    // Faces are counted on the model even while the object is inactive. The part left out must be
    // large enough to be worth hiding, yet smaller than the scenery that stays.
    EXPECT_GT(faceCount(*detail), 1000u);
    EXPECT_GT(faceCount(Level().Object()), faceCount(*detail));

    auto& settings = Content::Load<HarnodLib::SettingsData>("GameSettings");
    for (const int quality : {1, 2}) {
        settings.SetQuality(quality, false);
        session->RunFrame();
        EXPECT_TRUE(detail->IsActive()) << quality;
    }
    settings.SetQuality(0, false);
    session->RunFrame();
    EXPECT_FALSE(detail->IsActive());
}

TEST_F(MatchTest, StoredExtremesAreClampedAndSumsSaturate) {
    Store(R"({"level": -5, "coins": -3})");
    Boot();
    EXPECT_EQ(Levels().LevelNumber(), 1);
    EXPECT_EQ(Wallet().Coins(), 0);

    // The coins start 7 below the largest int, so adding or multiplying must stop at the limit
    // instead of wrapping to a negative number. The level number already stands at the limit and
    // must stay there.
    Store(R"({"level": 2147483647, "coins": 2147483640})");
    Boot();
    StartMatch();
    Wallet().AddCoins(Largest, false);
    Wallet().MultiplyEndMatchCoinsAndSave(5);
    EXPECT_EQ(Wallet().Coins(), Largest);
    Match().EndMatch(true);
    Levels().GoToNextLevel();
    EXPECT_EQ(Levels().LevelNumber(), Largest);
}

TEST_F(MatchTest, ALevelNumberHasTheSameLayoutHoweverItIsReached) {
    const auto layout = [] {
        std::vector<Vec3> places;
        for (const auto& point : Level().ItemPositions()) places.push_back(point->Position());
        for (const auto& point : Level().EnemySpawnPoints()) places.push_back(point->Position());
        return std::pair(Level().Data().Name(), places);
    };
    Boot(19);
    std::map<int, decltype(layout())> layouts;
    // The condition records each layout as a side effect, for levels 19 to 26. The positions are
    // copied as values, because the boots below destroy the levels they came from.
    AdvanceUntil([&] {
        layouts[Levels().LevelNumber()] = layout();
        return Levels().LevelNumber() == 26;
    });
    for (const auto& [number, expected] : layouts) {
        Boot(number);
        EXPECT_EQ(layout(), expected) << number;
    }
}

TEST_F(MatchTest, BricksStopAtTheirCapComeAgainWhenOneIsTakenAndEndWithTheMatch) {
    Boot(3);
    StartMatch();
    // Filling the floor may take up to 120 seconds, so neither the countdown nor the enemies may
    // end the match before that.
    Match().PauseTimer();
    EnemyManager::Instance()->StopSpawningEnemies();
    const auto isFull = [] { return std::ssize(Level().BricksOnFloor()) == Level().MaxBricksSpawnable(); };
    RunUntil(isFull, 120);
    RunFor(20);
    EXPECT_TRUE(isFull());

    // Taking one brick leaves the floor one short of the cap. During the match it must fill up
    // again; after the match it must stay one short.
    Hero().GiveBrick(*Level().BricksOnFloor().front());
    EXPECT_FALSE(isFull());
    RunUntil(isFull);
    Hero().GiveBrick(*Level().BricksOnFloor().front());
    Match().EndMatch(false);
    RunFor(20);
    EXPECT_FALSE(isFull());
    EXPECT_EQ(Level().BricksOnFloor().size(), Level().MaxBricksSpawnable() - 1);
}

TEST_F(MatchTest, WithNoFreePositionAGroupEntersAtASpawnPointAndSpendsItsBudget) {
    Boot(3);
    // Every enemy would rise inside the level, but the root of the item points is the gate, which
    // has no children, so the group must enter at the gate instead. The floor is 1 thick and
    // centred at -0.5, so its top lies at height 0, where the gate stands.
    Content::AddText(R"(
LevelData Crowded: {levelPrefab: Crowded, brickPrefab: Brick, spawnableEnemiesPrefabs: [Zombie, RunnerZombie, BruteZombie]}
Template Crowded:
  NavMeshSurface:
  LevelController:
    {spawnPoint: ., collectablesRoot: ., collectablesSpawnPointsRoot: Gate, enemySpawnInsideChance: 1, minPointsTimeline: [1, 7]}
  children:
    Floor: {layer: Ground, BoxCollider: {center: [0, -0.5, 0], size: [30, 1, 30]}}
    Gate: {tag: EnemySpawnPoint, position: [0, 0, 9]}
)",
                     "test.yaml");
    auto& data = Content::Load<LevelData>("Crowded");
    LevelController& level = data.LevelPrefab().Instantiate();
    level.SetupLevel(data, 1);
    EXPECT_EQ(level.CurrEnemyMinPoints(), 7) << "Without a countdown the match counts as being at its end.";

    EnemyManager& enemies = *EnemyManager::Instance();
    enemies.StartSpawningEnemies(level);
    enemies.SpawnRandomEnemyGroup(7);
    int cost = 0;
    // The costs must add up to exactly the 7 points given, whichever mix of the three kinds is
    // drawn.
    for (const auto& enemy : enemies.SpawnedEnemies()) {
        cost += enemy->Data().Cost();
        EXPECT_FALSE(enemy->IsRisingFromGround());
        EXPECT_NEAR(enemy->Object().Position().z, 9.f, 0.5f);
    }
    EXPECT_EQ(cost, 7);
}

TEST_F(MatchTest, AuthoringFaultsAreRefusedWithFileAndLine) {
    Boot();
    Content::AddText(R"(LevelData Peaceful: {levelPrefab: Overdrawn, brickPrefab: Brick, spawnableEnemiesPrefabs: []}
Template Overdrawn: {LevelController: {spawnPoint: ., collectablesRoot: ., collectablesSpawnPointsRoot: ., deactivations: [0, 1]}})",
                     "test.yaml");
    EXPECT_THAT(Content::CheckAll(),
                testing::ElementsAre("test.yaml:1: LevelData: needs at least one enemy",
                                     "test.yaml:2: LevelRandomizer: there are more deactivations than deactivables"));
}

}  // namespace
}  // namespace Tarnwick::Playtest
