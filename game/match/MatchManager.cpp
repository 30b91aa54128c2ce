/*
 * Takes a level through its match, from loading to win or loss, and on to a replay or the next
 * level. HUD events and the level manager's loaded event drive it: OnLevelLoaded takes over the
 * new level, StartMatch starts it and the countdown, and EndMatch closes it from the timer, the
 * player's death or the tower's fall. _isMatchGoing guards both ends, and _startsWhenLoaded
 * carries a wish to start across a loading level.
 */
#include "game/match/MatchManager.h"

#include "engine/core/Preferences.h"
#include "foundation/analytics/EventsManager.h"
#include "game/buildings/DefendedTower.h"
#include "game/core/GameManager.h"
#include "game/enemies/EnemyManager.h"
#include "game/hud/HudEventsChannel.h"
#include "game/hud/UIHudHandler.h"
#include "game/hud/widgets/UIProgressBar.h"
#include "game/levels/LevelController.h"
#include "game/levels/LevelManager.h"
#include "game/player/PlayerController.h"

namespace Tarnwick {

void MatchManager::Describe(TypeBuilder<MatchManager>& type) {
    type.Field("hudEventsChannel", &MatchManager::_hudEventsChannel, Required{})
        .Field("enemyManager", &MatchManager::_enemyManager, Required{})
        .Field("winSound", &MatchManager::_winSound)
        .Field("loseSound", &MatchManager::_loseSound)
        .Field("minLevelShowAd", &MatchManager::_minLevelShowAd)
        .Field("maxLevelSendEvent", &MatchManager::_maxLevelSendEvent);
}

void MatchManager::ShowTimeLeft(float fraction) {
    // The bar fills up as time runs out: with a quarter left it stands at 0.75.
    if (const auto hud = UIHudHandler::Instance()) hud->TimerProgressBar()->SetPercentage(1.f - fraction);
}

void MatchManager::OnCreate() {
    SingletonBehaviour::OnCreate();
    _levelManager = Object().Get<LevelManager>();
    // Restores the last level reported as completed, so that winning it again after a relaunch
    // isn't reported twice.
    _currLevelEventSent = Preferences::GetInt(FIREBASE_LAST_LEVEL_EVENT_SENT_KEY);
    _matchTimer.TimerFinishedEvent.Subscribe(this, [this] { EndMatch(true); });
}

void MatchManager::OnEnable() {
    ListenWhileEnabled(GameManager::Instance()->Player().DiedEvent, [this] { EndMatch(false); });
    ListenWhileEnabled(_hudEventsChannel->StartMatch, &MatchManager::StartMatch);
    ListenWhileEnabled(_hudEventsChannel->ReplayLevel, &MatchManager::ReplayLevel);
    ListenWhileEnabled(_hudEventsChannel->GoToNextLevel, &MatchManager::GoToNextLevel);
    ListenWhileEnabled(_levelManager->LevelLoadedEvent, &MatchManager::OnLevelLoaded);
}

void MatchManager::OnLevelLoaded() {
    _level = _levelManager->CurrentLevel();
    _defendedTower = _level->DefendedTower();
    if (_defendedTower) _defendedTower->DestroyedEvent.Subscribe(this, &MatchManager::OnDefendedTowerDestroyed);
    _hudEventsChannel->LevelLoaded.Raise(_levelManager->LevelNumber());
    // The flag is cleared as it is read, so one request starts one match.
    if (std::exchange(_startsWhenLoaded, false)) StartMatch();
    // Cleared only after StartMatch, which reads it to tell a restart from a start.
    _isReloadingLevel = false;
}

void MatchManager::StartMatch() {
    if (_isMatchGoing) return;
    // Play pressed while a level change is under way waits for the new level: started now, the match would run on
    // the level that is going, and end with it.
    if (_levelManager->IsLoading()) {
        _startsWhenLoaded = true;
        return;
    }
    _isMatchGoing = true;
    _level->StartLevel();
    // Shown for every other level too, or skipping a lost tutorial would leave it hidden for good.
    _hudEventsChannel->SetTimerVisible.Raise(!_level->IsTutorial());
    // The match already counts as going during the tutorial phase, so a death there is a loss,
    // though no countdown runs yet.
    if (_level->IsTutorial()) {
        _level->TutorialPhaseEndedEvent.Subscribe(this, [this] {
            _hudEventsChannel->SetTimerVisible.Raise(true);
            StartTimedPhase();
        });
    } else {
        StartTimedPhase();
    }

    GameManager& game = *GameManager::Instance();
    game.Inventory().RestartMatchCoinsCount();
    // Taking the reward out as it is given keeps it from being given again in the next match.
    game.GiveRewardToPlayer(std::exchange(_startMatchReward, RewardType::None));
    MatchStartedEvent.Raise();

    ++_attemptNum;
    const auto events = EventsManager::Instance();
    if (!events) return;
    // Only the replay of a won level is a restart. A retry after a loss is another start with a
    // higher attempt number: after two losses in a row, the third try reports 3.
    if (_isReloadingLevel && _lastMatchOverWon) {
        events->LevelRestart(EventKeyCurrLevel(), _attemptNum);
    } else {
        events->LevelStart(EventKeyCurrLevel(), _attemptNum);
    }
}

void MatchManager::StartTimedPhase() {
    _enemyManager->StartSpawningEnemies(*_level);
    _matchTimer.SetTime(_level->Data().Time());
    _hudEventsChannel->MatchStarted.Raise(!_defendedTower);
    _matchTimer.StartCountdown();
}

void MatchManager::EndMatch(bool won) {
    // Lets the first outcome stand: a death after the time has run out changes nothing.
    if (!_isMatchGoing) return;
    _lastMatchOverWon = won;
    _level->StopLevel();
    _enemyManager->StopSpawningEnemies();
    _matchTimer.Stop();

    GameManager& game = *GameManager::Instance();
    const int levelNumber = _levelManager->LevelNumber();
    const bool isReported = levelNumber < _maxLevelSendEvent;
    if (won) {
        // Asks for the coins at once, ahead of the save further down.
        _enemyManager->KillAllEnemies({.silentMode = true, .spawnCoins = true, .giveCoinsAtOnce = true});
        game.PlayDefaultSound(_winSound);
        // Levels are reported in rising order: once 7 is sent, winning 5 or 7 again sends nothing.
        if (isReported && levelNumber > _currLevelEventSent) ReportCompletion();
    } else {
        game.PlayDefaultSound(_loseSound);
        const auto events = EventsManager::Instance();
        if (isReported && events) events->LevelFail(EventKeyCurrLevel(), _attemptNum);
    }

    // Cleared before MatchOver is raised, since ReplayLevel and GoToNextLevel turn back while a
    // match is going.
    _isMatchGoing = false;
    game.Inventory().Save(true);
    // A win leads on to the next level, and so can a loss, by skipping: the current one stays ready for a retry.
    _levelManager->PrepareNextLevel();
    _hudEventsChannel->MatchOver.Raise(won, _defendedTower && !_defendedTower->IsAlive(),
                                       levelNumber >= _minLevelShowAd);
}

void MatchManager::ReportCompletion() {
    // Set before the attempt, so a failed report isn't repeated in this session. The preference is
    // written only if nothing was thrown, which leaves a later session free to try again.
    _currLevelEventSent = _levelManager->LevelNumber();
    try {
        if (const auto events = EventsManager::Instance()) events->LevelComplete(EventKeyCurrLevel(), _attemptNum);
        Preferences::SetInt(FIREBASE_LAST_LEVEL_EVENT_SENT_KEY, _currLevelEventSent);
    } catch (const std::exception& exception) {
        // An exception must not leave here: EndMatch would break off with the match still marked
        // as going.
        EngineLog::Error("Firebase exception! Message: {}\n {}", exception.what(), DottedName(typeid(exception)));
    }
}

void MatchManager::OnDefendedTowerDestroyed() {
    // Comes before the kill, so that the player's death event finds the match already over.
    EndMatch(false);
    PlayerController& player = GameManager::Instance()->Player();
    if (player.IsAlive()) player.Kill();
}

void MatchManager::ReplayLevel(RewardType rType) {
    if (_isMatchGoing || _isReloadingLevel) return;
    // Attempts are counted up to a win, so a replay after one begins again at 1.
    if (_lastMatchOverWon) _attemptNum = 0;
    _startMatchReward = rType;
    RemoveEnemies();
    // Both are set before the reload, because OnLevelLoaded reads them to start the match by
    // itself.
    _isReloadingLevel = _startsWhenLoaded = true;
    _levelManager->ReloadLevel();
}

void MatchManager::GoToNextLevel() {
    if (_isMatchGoing) return;
    GameManager::Instance()->Inventory().StopMatchCoinsCount();
    _attemptNum = 0;
    RemoveEnemies();
    // Drops a start still waiting for a load, so the next level stays idle until StartMatch is
    // asked for.
    _isReloadingLevel = _startsWhenLoaded = false;
    _levelManager->GoToNextLevel();
}

void MatchManager::RemoveEnemies() {
    if (_enemyManager->HasSpawnedEnemies()) _enemyManager->KillAllEnemies({.quietMode = true, .silentMode = true});
}

std::string MatchManager::EventKeyCurrLevel() const {
    return std::to_string(_levelManager->LevelNumber());
}

}  // namespace Tarnwick
