/*
 * Describes a shop item, works out its unlock progress and keeps its ownership in the preferences.
 */
#include "game/shop/ItemShopData.h"

#include "engine/core/Preferences.h"

namespace Tarnwick {

void ItemShopData::Describe(TypeBuilder<ItemShopData>& type) {
    type.Field("icon", &ItemShopData::_icon)
        .Field("coinCost", &ItemShopData::_coinCost)
        .Field("modelPrefab", &ItemShopData::_modelPrefab)
        .Field("isAdUnlocked", &ItemShopData::_isAdUnlocked)
        .Field("startUnlockingLevel", &ItemShopData::_startUnlockingLevel)
        .Field("endUnlockingLevel", &ItemShopData::_endUnlockingLevel)
        .Check([](const ItemShopData& item) { return item._coinCost >= 0; }, "coinCost must not be negative");
}

float ItemShopData::ProgressFromLevelCompleted(int level) const {
    if (level < _startUnlockingLevel) return 0.f;
    if (level >= _endUnlockingLevel) return 1.f;
    // The start level itself counts as a step: with start 3 and end 6, level 3 gives 1/4 and level
    // 5 gives 3/4, while level 6 has already returned 1.
    return float(level - _startUnlockingLevel + 1) / float(_endUnlockingLevel - _startUnlockingLevel + 1);
}

bool ItemShopData::IsOwned() const {
    // The key's presence alone decides; the stored number is not read.
    return Preferences::HasKey(Name());
}

void ItemShopData::MarkOwned() const {
    Preferences::SetInt(Name(), 1);
}

}  // namespace Tarnwick
