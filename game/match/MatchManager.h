#pragma once

#include "foundation/audio/AudioInfo.h"
#include "foundation/core/SingletonBehaviour.h"
#include "game/hud/RewardType.h"
#include "game/match/FillTimer.h"

namespace Tarnwick {

class DefendedTower;
class EnemyManager;
class LevelController;
class LevelManager;
struct HudEventsChannel;

/// Runs one match on the loaded level. It is won when the countdown runs out, and lost when the player dies or the
/// defended tower falls; whichever comes first counts.
class MatchManager final : public SingletonBehaviour<MatchManager> {
public:
    static constexpr std::string_view FIREBASE_LAST_LEVEL_EVENT_SENT_KEY = "FirebaseLastLevelEventSent";

    static void Describe(TypeBuilder<MatchManager>& type);

    Tarnwick::EnemyManager& EnemyManager() const { return *_enemyManager; }
    /// Empty in a level that is only to be survived.
    Ref<Tarnwick::DefendedTower> DefendedTower() const { return _defendedTower; }
    bool IsMatchGoing() const { return _isMatchGoing; }
    /// From 0 at the start of the countdown to 1 at its end.
    float TimerPercentageProgress() const { return _matchTimer.InvPercentage(); }

    /// While a level is on its way, the match starts once that has loaded.
    void StartMatch();
    void EndMatch(bool won);
    void PauseTimer() { _matchTimer.Pause(); }
    void ResumeTimer() { _matchTimer.Resume(); }

    Event<> MatchStartedEvent;

private:
    static void ShowTimeLeft(float fraction);

    void OnCreate() override;
    void OnEnable() override;
    void OnLevelLoaded();
    void StartTimedPhase();
    void ReportCompletion();
    void OnDefendedTowerDestroyed();
    void ReplayLevel(RewardType rType);
    void GoToNextLevel();
    void RemoveEnemies();
    std::string EventKeyCurrLevel() const;

    Ref<HudEventsChannel> _hudEventsChannel;
    Ref<Tarnwick::EnemyManager> _enemyManager;
    Ref<AudioInfo> _winSound;
    Ref<AudioInfo> _loseSound;
    int _minLevelShowAd = 6;
    int _maxLevelSendEvent = 100;

    Ref<LevelManager> _levelManager;
    Ref<LevelController> _level;
    Ref<Tarnwick::DefendedTower> _defendedTower;
    FillTimer _matchTimer{60.f, ShowTimeLeft};
    bool _isMatchGoing = false;
    bool _isReloadingLevel = false;
    bool _startsWhenLoaded = false;
    bool _lastMatchOverWon = true;
    int _attemptNum = 0;
    int _currLevelEventSent = 0;
    RewardType _startMatchReward = RewardType::None;
};

}  // namespace Tarnwick
