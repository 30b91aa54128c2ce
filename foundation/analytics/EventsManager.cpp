/*
 * Turns each milestone of a level into calls to the two SDKs, and holds no state of its own.
 * `LevelStart` and `LevelComplete` send a progression event, then a general custom event, then one
 * whose name contains the level's number. A fail sends the first two, a restart only the
 * progression event and a skip only a custom event. Changes of resources go to the game-analytics
 * SDK alone.
 */
#include "foundation/analytics/EventsManager.h"

#include "engine/core/Text.h"
#include "platform/sdks/GameAnalyticsSdk.h"
#include "sdk/KARVO.h"

namespace HarnodLib {
namespace {

using Karvo::KARVO;
using namespace Platform;

// The last level with events of its own is 99.
constexpr int FirstLevelWithoutOwnEvents = 100;

void SendProgression(ProgressionStatus status, const std::string& level, int attemptNum, std::optional<int> score) {
    Parameters fields{{"attempt", attemptNum}};
    // The SDK has no status for a restart.
    if (status == ProgressionStatus::Undefined) fields.emplace_back("isRestart", true);
    GameAnalyticsSdk::Current()->AddProgressionEvent(status, level, score, fields);
}

// Level "7" with "start" sends `level_07_start`, while "100" is a number but sends nothing.
void SendLevelsOwnEvent(const std::string& level, std::string_view milestone) {
    const auto number = ParseNumber<int>(level);
    if (!number) throw std::invalid_argument(fmt::format("The level '{}' is not a number", level));
    if (*number < FirstLevelWithoutOwnEvents) KARVO::SendEvent(fmt::format("level_{:02}_{}", *number, milestone));
}

}  // namespace

void EventsManager::LevelStart(const std::string& level, int attemptNum, std::optional<int> score) {
    SendProgression(ProgressionStatus::Start, level, attemptNum, score);
    KARVO::SendEvent("level_start", {{"level_id", level}, {"attempt", std::to_string(attemptNum)}});
    SendLevelsOwnEvent(level, "start");
}

void EventsManager::LevelComplete(const std::string& level, int attemptNum, std::optional<int> score) {
    SendProgression(ProgressionStatus::Complete, level, attemptNum, score);
    KARVO::SendEvent("level_completed",
                     {{"level_id", level}, {"attempt", std::to_string(attemptNum)}, {"ads_watched_to_continue", "0"}});
    SendLevelsOwnEvent(level, "completed");
}

// The level is not parsed here, so a text that is no number passes without a throw.
void EventsManager::LevelFail(const std::string& level, int attemptNum, std::optional<int> score) {
    SendProgression(ProgressionStatus::Fail, level, attemptNum, score);
    KARVO::SendEvent("level_failed", {{"level_id", level}});
}

void EventsManager::LevelRestart(const std::string& level, int attemptNum, std::optional<int> score) {
    SendProgression(ProgressionStatus::Undefined, level, attemptNum, score);
}

void EventsManager::LevelSkip(const std::string& level) {
    KARVO::SendEvent("video_for_skip_level", {{"level_id", level}});
}

void EventsManager::AddResources(const std::string& currency, float amount, const std::string& itemType,
                                 const std::string& itemId) {
    GameAnalyticsSdk::Current()->AddResourceEvent(ResourceFlow::Source, currency, amount, itemType, itemId);
}

void EventsManager::SubtractResources(const std::string& currency, float amount, const std::string& itemType,
                                      const std::string& itemId) {
    GameAnalyticsSdk::Current()->AddResourceEvent(ResourceFlow::Sink, currency, amount, itemType, itemId);
}

}  // namespace HarnodLib
