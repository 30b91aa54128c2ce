#pragma once

#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Label.h"
#include "game/shop/ItemShopData.h"

namespace Tarnwick {

/// One item's card in the shop: owned, locked, to be had for a video, or for sale.
class UIShopItem final : public Component {
public:
    static void Describe(TypeBuilder<UIShopItem>& type);

    void Init(ItemShopData& data, bool isBought, bool isPickable, int currLevel);
    void Select() { ItemSelectedEvent.Raise(*this); }
    void SetBought();
    /// An item that is bought and cannot be picked is the equipped one.
    void SetPickable(bool pickable);

    ItemShopData& Data() const { return *_data; }
    const std::string& Id() const { return _data->Name(); }
    bool IsBought() const { return _isBought; }

    Event<UIShopItem&> ItemSelectedEvent;

private:
    Ref<Image> _icon;
    Ref<Label> _costText;
    Ref<Button> _purchaseButton;
    Color _iconLockedColor;
    Ref<SceneObject> _lockObject;
    Ref<Label> _lockedText;
    Ref<Image> _coinIcon;
    Ref<Sprite> _adTakeIcon;
    Ref<SceneObject> _equippedMark;
    bool _isBought = false;
    Ref<ItemShopData> _data;
};

/// Marks an object that holds shop cards.
class ItemShopList final : public Component {};

}  // namespace Tarnwick
