/*
 * Compares the coins in the running game with those in the preferences file after the session has
 * ended, for several ways of gaining or spending them. Each case is a small script run on a fresh
 * start with empty preferences. Several leave the result screen while coins of killed enemies are
 * still on their way, which is when an amount could be shown but not stored.
 */
#include <nlohmann/json.hpp>

#include "engine/core/Text.h"
#include "game/enemies/EnemyBehaviour.h"
#include "game/props/VendingMachine.h"
#include "tests/playtest/GameTest.h"

namespace Tarnwick::Playtest {
namespace {

/// What the coin counter shows when the program quits is what the next start finds.
class WalletTest : public GameTest {
protected:
    void KillEnemies() {
        // Enemies arrive some time after the match begins, so there may be none to kill yet.
        RunUntil([] { return !Scene::FindAll<EnemyBehaviour>().empty(); }, 30);
        for (EnemyBehaviour* enemy : Scene::FindAll<EnemyBehaviour>()) enemy->InflictDamage(100000);
    }
    int StoredCoins() const {
        const auto text = ReadFile(dataFolder.Path() / "preferences.json");
        // A missing entry reads as -1, which tells coins that were never stored from a stored 0.
        return nlohmann::json::parse(text.value()).value("coins", -1);
    }
};

TEST_F(WalletTest, EveryWayThatMovesCoinsIsKeptByAQuit) {
    const struct {
        std::string_view way;
        int level;
        std::function<void()> play;
    } cases[] = {
        {"kills whose coins land after a loss", 3,
         [this] {
             KillEnemies();
             Hero().Kill();
             // Gives the coins time to land, so that the amount read afterwards is the final one.
             RunFor(3);
         }},
        {"a rewarded retry while the coins land", 3,
         [this] {
             KillEnemies();
             Hero().Kill();
             Tap("RetryWithBricks");
             WatchAd();
             RunFor(3);
         }},
        {"a rewarded skip while the coins land", 3,
         [this] {
             KillEnemies();
             Hero().Kill();
             Tap("SkipLevel");
             WatchAd();
             RunFor(3);
         }},
        {"the wheel", 3,
         [this] {
             KillEnemies();
             RunFor(3);
             Match().EndMatch(true);
             Tap("Claim");
             WatchAd();
             RunFor(3);
         }},
        {"the drinks machine", 9,
         [this] {
             // Gives the machine something to take; the check below makes sure that it did, or the
             // case would pass without any coins having moved.
             Wallet().SetCoins(100, true);
             const auto machines = Scene::FindAll<VendingMachine>();
             ASSERT_FALSE(machines.empty());
             Hero().Movement().TeleportPlayerTo(machines.front()->Object().Position() + Vec3(0, 0, -1));
             RunFor(1);
             EXPECT_LT(Wallet().Coins(), 100);
         }},
    };
    for (const auto& [way, level, play] : cases) {
        SCOPED_TRACE(way);
        // Clears what the case before has stored, so that its coins and level do not carry over.
        Store("{}");
        Boot(level);
        StartMatch();
        play();
        // The order matters: the wallet is read while the session lives, the reset is the quit,
        // and only then is the file looked at.
        const int shown = Wallet().Coins();
        session.reset();
        EXPECT_EQ(StoredCoins(), shown);
    }
}

}  // namespace
}  // namespace Tarnwick::Playtest
