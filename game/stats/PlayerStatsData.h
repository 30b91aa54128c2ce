#pragma once

#include "game/stats/StatType.h"

namespace Tarnwick {

/// The table of stat levels, and the level that the player has reached in each stat, kept in the preferences. Levels
/// count from 1 and only rise, one at a time; one outside the table reads the nearest row.
class PlayerStatsData final : public DataAsset {
public:
    struct LevelStats {
        static void Describe(TypeBuilder<LevelStats>& type);

        int Hp = 0;
        float SpeedMult = 1.f;
        float PickupRange = 0.f;
        /// The weights of an enemy dropping 0, 1, 2, ... coins.
        std::vector<float> CoinChances;
        /// The price of reaching this level.
        int BaseCost = 0;
        /// The game level from which a video buys it too.
        int AdLevelUnlock = 0;
    };

    static constexpr std::string_view HP_LEVEL_KEY = "PlayerHpLv";
    static constexpr std::string_view SPEEDMULT_LEVEL_KEY = "PlayerSpeedmultLv";
    static constexpr std::string_view PICKUPRANGE_LEVEL_KEY = "PlayerPickupRangeLv";
    static constexpr std::string_view COINS_LEVEL_KEY = "PlayerCoinsLv";

    static void Describe(TypeBuilder<PlayerStatsData>& type);

    /// Loads the levels.
    void Init();

    int Hp() const { return Row(HpLevel()).Hp; }
    float Speed() const { return Row(SpeedLevel()).SpeedMult; }
    float PickupRange() const { return Row(PickupLevel()).PickupRange; }
    const std::vector<float>& CoinsChances() const { return Row(CoinsLevel()).CoinChances; }

    int HpLevel() const { return LevelOf(StatType::Hp); }
    int SpeedLevel() const { return LevelOf(StatType::Speed); }
    int PickupLevel() const { return LevelOf(StatType::PickRange); }
    int CoinsLevel() const { return LevelOf(StatType::Coins); }
    /// -1 for a value that is no stat.
    int LevelOf(StatType type) const;
    bool IsMaxed(StatType type) const { return LevelOf(type) >= std::ssize(_levelStats); }

    int CostOfLevel(int level) const { return Row(level).BaseCost; }
    int AdUnlockLevelOfLevel(int level) const { return Row(level).AdLevelUnlock; }
    int CostOf(StatType type) const { return CostOfLevel(LevelOf(type)); }
    int AdUnlockLevelOf(StatType type) const { return AdUnlockLevelOfLevel(LevelOf(type)); }
    int CostOfNextLevelOf(StatType type) const { return CostOfLevel(NextLevelOf(type)); }
    int AdUnlockLevelOfNextLevelOf(StatType type) const { return AdUnlockLevelOfLevel(NextLevelOf(type)); }

    /// Stores the new level at once. Does nothing for a maxed stat.
    void IncreaseLevel(StatType type);

    Event<StatType> StatLeveledUp;

private:
    const LevelStats& Row(int level) const;
    int NextLevelOf(StatType type) const { return LevelOf(type) + (IsMaxed(type) ? 0 : 1); }

    std::vector<LevelStats> _levelStats;
    std::array<int, 4> _levels{1, 1, 1, 1};
};

}  // namespace Tarnwick
