/*
 * Builds a card for each weapon and skin when the window opens, and answers a selected card by
 * equipping it, offering a video or taking coins. Cards report through their event to
 * OnItemSelected, and both ways of buying end in BuyItem, which stores the item before it touches
 * the card. One equipped reference per kind lets EquipNewItem release the old card when another
 * takes its place.
 */
#include "game/shop/UIShop.h"

#include "engine/core/Preferences.h"
#include "game/core/GameManager.h"
#include "game/hud/VideoRewards.h"
#include "game/levels/LevelManager.h"
#include "game/player/PlayerController.h"
#include "game/shop/Equipment.h"

namespace Tarnwick {

void UIShop::Describe(TypeBuilder<UIShop>& type) {
    type.Field("uiChannel", &UIShop::_uiChannel, Required{})
        .Field("container", &UIShop::_container, Required{})
        .Field("skinBg", &UIShop::_skinBg, Required{})
        .Field("weaponBg", &UIShop::_weaponBg, Required{})
        .Field("shopItemPrefab", &UIShop::_shopItemPrefab, Required{})
        .Field("itemsGroup", &UIShop::_itemsGroup, Required{})
        .Field("skinsGroup", &UIShop::_skinsGroup, Required{})
        .Field("toSkinsButton", &UIShop::_toSkinsButton, Required{})
        .Field("toWeaponsButton", &UIShop::_toWeaponsButton, Required{})
        .Field("purchaseVfx", &UIShop::_purchaseVfx, Required{})
        .Field("purchaseSfx", &UIShop::_purchaseSfx, Required{})
        .Field("switchItemSfx", &UIShop::_switchItemSfx, Required{})
        .Field("swapWindowSfx", &UIShop::_swapWindowSfx, Required{})
        .Method("SwapWindow", &UIShop::SwapWindow);
}

void UIShop::Show() {
    _container->SetActive(true);
    // Without this, a second Show with no Close between would list the items twice.
    RemoveEntries();
    for (const auto& weapon : GameManager::Instance()->WeaponsList()) AddEntry(*weapon, true);
    for (const auto& skin : GameManager::Instance()->SkinsList()) AddEntry(*skin, false);
    UpdateItemsPurchasability();
    // Reopens the tab that was last in use, the skins at first, and so also plays the swap sound.
    SwapWindow(_isSkinWindowOpen);
}

void UIShop::Close() {
    RemoveEntries();
    _container->SetActive(false);
}

void UIShop::SwapWindow(bool toSkins) {
    _isSkinWindowOpen = toSkins;
    _skinBg->SetActive(toSkins);
    _weaponBg->SetActive(!toSkins);
    _toSkinsButton->SetInteractable(!toSkins);
    _toWeaponsButton->SetInteractable(toSkins);
    GameManager::Instance()->PlayDefaultSound(_swapWindowSfx);
}

void UIShop::OnStart() {
    Close();
}

void UIShop::RemoveEntries() {
    for (const auto& group : {_itemsGroup, _skinsGroup}) {
        for (SceneObject* entry : group->Children()) {
            entry->SetActive(false);  // It gives up its cell now, not at the end of the frame.
            entry->Destroy();
        }
    }
    _shopItems.clear();
}

void UIShop::AddEntry(ItemShopData& item, bool isWeapon) {
    // A free item that needs no video becomes owned as its card is built, so the IsOwned call
    // below already counts it as bought.
    if (item.CoinCost() == 0 && !item.IsAdUnlocked() && !item.IsOwned()) {
        item.MarkOwned();
        Preferences::Flush();
    }
    PlayerController& player = GameManager::Instance()->Player();
    // Compared by address: the player must hold the same asset object as the list, not an equal
    // one.
    const bool isEquipped = (isWeapon ? player.WeaponEquipped() : player.SkinEquipped()).Get() == &item;

    UIShopItem& entry = _shopItemPrefab.Instantiate(isWeapon ? *_itemsGroup : *_skinsGroup);
    entry.Object().SetName(item.Name());
    entry.Init(item, item.IsOwned(), !isEquipped, LevelManager::Instance()->LevelNumber());
    entry.ItemSelectedEvent.Subscribe(this, [this, isWeapon](UIShopItem& chosen) { OnItemSelected(chosen, isWeapon); });
    _shopItems.emplace_back(entry);
    if (isEquipped) (isWeapon ? _currEquippedItem : _currEquippedSkin) = entry;
}

void UIShop::UpdateItemsPurchasability() {
    for (const auto& entry : _shopItems) {
        // Owned cards need no coins and video cards cost none. The loop only switches cards off;
        // they can come back on when Show builds new ones.
        if (entry->IsBought() || entry->Data().IsAdUnlocked()) continue;
        if (!GameManager::Instance()->Inventory().HasCoins(entry->Data().CoinCost())) entry->SetPickable(false);
    }
}

void UIShop::OnItemSelected(UIShopItem& entry, bool isWeapon) {
    const auto game = GameManager::Instance();
    ItemShopData& item = entry.Data();
    // Ownership is asked first, so an owned item is equipped again without a second video or
    // payment.
    if (entry.IsBought()) {
        OwnAndEquip(item, isWeapon);
        EquipNewItem(entry, isWeapon);
        game->PlayDefaultSound(_switchItemSfx);
    } else if (item.IsAdUnlocked()) {
        // The card is held as a Ref because it may be gone by the time the callback runs, which
        // BuyItem checks.
        OfferVideo(*_uiChannel, "RV_UnlockAdItem", this,
                   [this, entry = Ref(entry), &item, isWeapon] { BuyItem(entry, item, isWeapon); });
    } else if (game->Inventory().HasCoins(item.CoinCost())) {
        game->Inventory().RemoveCoins(item.CoinCost(), true);
        BuyItem(entry, item, isWeapon);
    } else {
        _uiChannel->NotEnoughCoins.Raise();
    }
}

void UIShop::BuyItem(Ref<UIShopItem> entry, ItemShopData& item, bool isWeapon) {
    // This stands before the card check, so an item earned by a video is kept even when its card
    // is gone.
    OwnAndEquip(item, isWeapon);
    GameManager::Instance()->PlayDefaultSound(_purchaseSfx);
    if (!entry) return;  // The shop was closed before the video ended.
    // This must come before EquipNewItem, since SetPickable(false) shows the equipped mark only on
    // a bought card.
    entry->SetBought();
    _purchaseVfx.Instantiate(Object()).SetScreenPosition(entry->Object().Get<Widget>().ScreenPosition());
    EquipNewItem(*entry, isWeapon);
    UpdateItemsPurchasability();
}

void UIShop::EquipNewItem(UIShopItem& entry, bool isWeapon) {
    Ref<UIShopItem>& equipped = isWeapon ? _currEquippedItem : _currEquippedSkin;
    // The old card is released first. If it is the same card as the new one, the last line still
    // leaves it unpickable.
    if (equipped) equipped->SetPickable(true);
    equipped = entry;
    entry.SetPickable(false);
}

}  // namespace Tarnwick
