#pragma once

#include "game/hud/RewardType.h"
#include "game/stats/StatType.h"

namespace Tarnwick {

/// The asset through which the game's logic and its screens talk without knowing each other.
struct HudEventsChannel final : DataAsset {
    Event<bool> MatchTimerStatusChanged;
    Event<bool /*won*/, bool /*towerDestroyed*/, bool /*showAd*/> MatchOver;
    /// The timed phase has begun.
    Event<bool /*isSurvive*/> MatchStarted;
    Event<> StartMatch;
    Event<bool> SetTimerVisible;
    Event<RewardType> ReplayLevel;
    Event<> GoToNextLevel;
    Event<int /*total*/> CoinsChanged;
    Event<> NotEnoughCoins;
    Event<int /*levelNumber*/> LevelLoaded;
    Event<const std::string&, float /*seconds*/> ShowMessage;
    /// The player has paid for a level, which the stat is yet to get.
    Event<StatType> StatLeveledUp;
    /// A rewarded video was wanted and none could be shown.
    Event<> ShowAdPopup;
};

}  // namespace Tarnwick
