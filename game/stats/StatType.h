/*
 * Lists the player's stats, whose values index the level and key arrays in PlayerStatsData, so
 * their order matters.
 */
#pragma once

#include "game/Game.h"

namespace Tarnwick {

enum class StatType { Hp, Speed, PickRange, Coins };

inline void Describe(TypeBuilder<StatType>& type) {
    type.Enumerator("Hp", StatType::Hp)
        .Enumerator("Speed", StatType::Speed)
        .Enumerator("PickRange", StatType::PickRange)
        .Enumerator("Coins", StatType::Coins);
}

}  // namespace Tarnwick
