/*
 * Keeps a record of the match in progress and publishes a copy when it ends. `Update` subscribes
 * to the game's events once a match manager exists, then looks through the spawned enemies at
 * every call, so one that comes and goes between two calls is missed. The start of a match resets
 * the record, events add to it, and its end completes it with the time, the coins and a hash of
 * the world, by which two runs can be compared.
 */
#include "tools/playtest/MatchRecorder.h"

#include <bit>

#include "engine/content/Content.h"
#include "game/buildings/AbstractBuilding.h"
#include "game/core/GameManager.h"
#include "game/enemies/EnemyBehaviour.h"
#include "game/enemies/EnemyManager.h"
#include "game/hud/HudEventsChannel.h"
#include "game/levels/LevelController.h"
#include "game/levels/LevelManager.h"
#include "game/match/MatchManager.h"
#include "game/player/PlayerController.h"

namespace Tarnwick::Playtest {
namespace {

std::uint64_t HashOfWorld() {
    std::uint64_t hash = 0xcbf29ce484222325;
    // Takes the raw bits, so a float that differs in its last place changes the hash, and a value
    // must be four bytes wide to compile. The multiplication makes the order of the values count
    // as well.
    const auto add = [&hash](auto value) { hash = (hash ^ std::bit_cast<std::uint32_t>(value)) * 0x100000001b3; };
    const auto addBody = [&add](const auto& body) {
        for (int axis = 0; axis < 3; ++axis) add(body.Object().Position()[axis]);
        add(body.Hp());
    };
    addBody(GameManager::Instance()->Player());
    for (const auto* enemy : Scene::FindAll<EnemyBehaviour>()) addBody(*enemy);
    for (const auto* building : Scene::FindAll<AbstractBuilding>()) addBody(*building);
    add(GameManager::Instance()->Inventory().Coins());
    return hash;
}

}  // namespace

std::string MatchRecord::ToJson() const {
    std::string kinds;
    // The map is sorted by name, so equal counts give equal text.
    for (const auto& [kind, count] : enemies)
        kinds += fmt::format(R"({}"{}":{})", kinds.empty() ? "" : ",", kind, count);
    // Doubled braces print as one. The hash goes out as a string of 16 hex digits, because many
    // JSON readers would round a 64-bit number.
    return fmt::format(R"({{"level":{},"won":{},"seconds":{:.1f},"coins":{},"bricks":{},"kills":{},"errors":{},)"
                       R"("objects":{},"hash":"{:016x}","enemies":{{{}}}}})",
                       level, won, seconds, coins, bricks, kills, errors, objects, hash, kinds);
}

void MatchRecorder::Update() {
    const auto match = MatchManager::Instance();
    if (!match) return;
    // Subscribing again at each frame would count every brick several times.
    if (!std::exchange(_isListening, true)) {
        match->MatchStartedEvent.Subscribe(this, &MatchRecorder::OnMatchStarted);
        Content::Load<HudEventsChannel>("HudEvents").MatchOver.Subscribe(this, [this](bool won, bool, bool) {
            OnMatchOver(won);
        });
        GameManager::Instance()->Player().BrickHandedOverEvent.Subscribe(this, [this] { ++_current.bricks; });
    }
    for (const auto& enemy : match->EnemyManager().SpawnedEnemies()) {
        if (enemy) Watch(*enemy);
    }
}

void MatchRecorder::OnMatchStarted() {
    const LevelManager& levels = *LevelManager::Instance();
    // Fields not named here, the enemy counts among them, return to their defaults.
    _current = {.level = levels.LevelNumber(), .objects = Scene::ObjectCount()};
    _startTime = Time::Now();
    _watched.clear();
    for (auto* enemy : levels.CurrentLevel()->Object().FindAllInChildren<EnemyBehaviour>()) Watch(*enemy);
}

void MatchRecorder::Watch(EnemyBehaviour& enemy) {
    // `Update` passes the same enemies frame after frame; this lets each be counted and subscribed
    // to once. Entries whose enemy is gone are dropped when a new one arrives.
    if (std::ranges::count(_watched, Ref(enemy)) > 0) return;
    std::erase(_watched, nullptr);
    _watched.emplace_back(enemy);
    ++_current.enemies[enemy.Object().Name()];
    // Adds 1 while the match is going and 0 afterwards.
    enemy.OnDeathEvent.Subscribe(
        this, [this](EnemyBehaviour&) { _current.kills += MatchManager::Instance()->IsMatchGoing(); });
}

void MatchRecorder::OnMatchOver(bool won) {
    _current.won = won;
    _current.seconds = Time::Now() - _startTime;
    _current.coins = GameManager::Instance()->Inventory().MatchCoins();
    _current.errors = EngineLog::ErrorCount();
    _current.hash = HashOfWorld();
    _lastMatch = _current;
    ++_matchCount;
}

}  // namespace Tarnwick::Playtest
