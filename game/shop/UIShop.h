#pragma once

#include "foundation/audio/AudioInfo.h"
#include "game/hud/HudEventsChannel.h"
#include "game/shop/UIShopItem.h"

namespace Tarnwick {

/// The window that sells weapons and skins, a tab for each. Its cards exist only while it is open, and are made anew
/// from the game's lists and the preferences each time.
class UIShop final : public Component {
public:
    static void Describe(TypeBuilder<UIShop>& type);

    void Show();
    void Close();
    void SwapWindow(bool toSkins);

private:
    void OnStart() override;
    void RemoveEntries();
    void AddEntry(ItemShopData& item, bool isWeapon);
    void UpdateItemsPurchasability();
    void OnItemSelected(UIShopItem& entry, bool isWeapon);
    void BuyItem(Ref<UIShopItem> entry, ItemShopData& item, bool isWeapon);
    void EquipNewItem(UIShopItem& entry, bool isWeapon);

    Ref<HudEventsChannel> _uiChannel;
    Ref<SceneObject> _container;
    Ref<SceneObject> _skinBg;
    Ref<SceneObject> _weaponBg;
    Template<UIShopItem> _shopItemPrefab;
    Ref<SceneObject> _itemsGroup;
    Ref<SceneObject> _skinsGroup;
    Ref<Button> _toSkinsButton;
    Ref<Button> _toWeaponsButton;
    Template<Widget> _purchaseVfx;
    Ref<AudioInfo> _purchaseSfx;
    Ref<AudioInfo> _switchItemSfx;
    Ref<AudioInfo> _swapWindowSfx;
    bool _isSkinWindowOpen = true;
    std::vector<Ref<UIShopItem>> _shopItems;
    Ref<UIShopItem> _currEquippedItem;
    Ref<UIShopItem> _currEquippedSkin;
};

}  // namespace Tarnwick
