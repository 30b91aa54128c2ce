#pragma once

#include "engine/ui/painting/Sprite.h"
#include "game/Game.h"

namespace Tarnwick {

/// A weapon or a skin that the shop sells for coins or a video, once a certain level has been completed. Its asset
/// name is its identity in the preferences.
class ItemShopData final : public DataAsset {
public:
    static void Describe(TypeBuilder<ItemShopData>& type);

    const Ref<Sprite>& Icon() const { return _icon; }
    const Template<>& ModelPrefab() const { return _modelPrefab; }
    int CoinCost() const { return _coinCost; }
    bool IsAdUnlocked() const { return _isAdUnlocked; }
    /// From this level on, a won match shows the progress towards it.
    int StartUnlockingLevel() const { return _startUnlockingLevel; }
    /// The level whose completion unlocks it.
    int EndUnlockLevel() const { return _endUnlockingLevel; }
    /// The first level at which it is on sale.
    int UnlockedLevel() const { return _endUnlockingLevel + 1; }
    /// From 0 to 1.
    float ProgressFromLevelCompleted(int level) const;

    bool IsOwned() const;
    /// Does not flush the preferences.
    void MarkOwned() const;

private:
    void OnLoad() override { _endUnlockingLevel = std::max(_endUnlockingLevel, _startUnlockingLevel); }

    Ref<Sprite> _icon;
    int _coinCost = 0;
    Template<> _modelPrefab;
    bool _isAdUnlocked = false;
    int _startUnlockingLevel = 0;
    int _endUnlockingLevel = 0;
};

}  // namespace Tarnwick
