#include "game/stats/PlayerStatsData.h"

#include "engine/core/Preferences.h"

namespace Tarnwick {
namespace {

/// In the order of `StatType`.
constexpr std::array LevelKeys{PlayerStatsData::HP_LEVEL_KEY, PlayerStatsData::SPEEDMULT_LEVEL_KEY,
                               PlayerStatsData::PICKUPRANGE_LEVEL_KEY, PlayerStatsData::COINS_LEVEL_KEY};

}  // namespace

void PlayerStatsData::LevelStats::Describe(TypeBuilder<LevelStats>& type) {
    type.Field("Hp", &LevelStats::Hp)
        .Field("SpeedMult", &LevelStats::SpeedMult)
        .Field("PickupRange", &LevelStats::PickupRange)
        .Field("CoinChances", &LevelStats::CoinChances)
        .Field("BaseCost", &LevelStats::BaseCost)
        .Field("AdLevelUnlock", &LevelStats::AdLevelUnlock)
        .Check([](const LevelStats& row) { return row.Hp > 0 && !row.CoinChances.empty(); },
               "a stat level needs health and coin chances");
}

void PlayerStatsData::Describe(TypeBuilder<PlayerStatsData>& type) {
    type.Field("levelStats", &PlayerStatsData::_levelStats)
        .Check([](const PlayerStatsData& data) { return !data._levelStats.empty(); }, "levelStats must not be empty");
}

void PlayerStatsData::Init() {
    bool anyMissing = false;
    for (std::size_t i = 0; i < LevelKeys.size(); ++i) {
        if (!Preferences::HasKey(LevelKeys[i])) {
            Preferences::SetInt(LevelKeys[i], 1);
            anyMissing = true;
        }
        // A damaged store may hold a level below 1; it counts as the first, so that it shows and rises as one.
        _levels[i] = std::max(Preferences::GetInt(LevelKeys[i]), 1);
    }
    if (anyMissing) Preferences::Flush();
}

int PlayerStatsData::LevelOf(StatType type) const {
    const auto index = static_cast<std::size_t>(type);
    return index < _levels.size() ? _levels[index] : -1;
}

void PlayerStatsData::IncreaseLevel(StatType type) {
    if (LevelOf(type) < 0 || IsMaxed(type)) return;
    const auto index = static_cast<std::size_t>(type);
    Preferences::SetInt(LevelKeys[index], ++_levels[index]);
    Preferences::Flush();
    StatLeveledUp.Raise(type);
}

const PlayerStatsData::LevelStats& PlayerStatsData::Row(int level) const {
    // A stored level past the table (kept from a longer table, or from a damaged store) reads the last row instead of
    // whatever lies beyond the list.
    return _levelStats[std::clamp(level, 1, int(_levelStats.size())) - 1];
}

}  // namespace Tarnwick
