/*
 * Sets up one shop card's look from its item and keeps the button and the equipped mark in step.
 * Init picks one of four states, and the shop later calls SetBought and SetPickable as items are
 * bought or equipped.
 */
#include "game/shop/UIShopItem.h"

#include "foundation/utilities/NumericFormat.h"

namespace Tarnwick {

void UIShopItem::Describe(TypeBuilder<UIShopItem>& type) {
    type.Field("icon", &UIShopItem::_icon, Required{})
        .Field("costText", &UIShopItem::_costText, Required{})
        .Field("purchaseButton", &UIShopItem::_purchaseButton, Required{})
        .Field("iconLockedColor", &UIShopItem::_iconLockedColor)
        .Field("lockObject", &UIShopItem::_lockObject, Required{})
        .Field("lockedText", &UIShopItem::_lockedText, Required{})
        .Field("coinIcon", &UIShopItem::_coinIcon, Required{})
        .Field("adTakeIcon", &UIShopItem::_adTakeIcon, Required{})
        .Field("equippedMark", &UIShopItem::_equippedMark, Required{})
        .Method("Select", &UIShopItem::Select);
}

void UIShopItem::Init(ItemShopData& data, bool isBought, bool isPickable, int currLevel) {
    _data = data;
    _icon->SetSprite(data.Icon());
    // Ownership outranks the level: an item already owned is never drawn as locked, even below its
    // level of sale.
    if (isBought) {
        SetBought();
    } else if (currLevel < data.UnlockedLevel()) {
        _lockObject->SetActive(true);
        _icon->SetColor(_iconLockedColor);
        // With an end level of 4 this reads "Lv. 5", the first level at which the item is on sale.
        _lockedText->SetText(fmt::format("Lv. {0}", data.UnlockedLevel()));
        _purchaseButton->Object().SetActive(false);
    } else if (data.IsAdUnlocked()) {
        _coinIcon->SetSprite(_adTakeIcon);
        _costText->SetText("0/1");
    } else {
        _costText->SetText(NumericFormat::ToKMB(data.CoinCost()));
    }
    // This comes last because the mark depends on _isBought, which SetBought may just have set.
    SetPickable(isPickable);
}

void UIShopItem::SetBought() {
    _isBought = true;
    _costText->SetText("-");
    // A coin beside the dash would read as a price of nothing; an owned item has none.
    _coinIcon->Object().SetActive(false);
    _costText->SetAnchoredPosition({0.f, _costText->AnchoredPosition().y});
}

void UIShopItem::SetPickable(bool pickable) {
    _purchaseButton->SetInteractable(pickable);
    // A card that is merely too dear is unpickable as well, but stays unmarked because it is not
    // bought.
    _equippedMark->SetActive(_isBought && !pickable);
}

}  // namespace Tarnwick
