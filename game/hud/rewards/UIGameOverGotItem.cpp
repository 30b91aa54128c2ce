/*
 * Presents an item whose unlocking the won level has completed. `Show` fills the bar, the bar's
 * end event brings in the buttons, and the player then either takes the item for a video or closes
 * the window. `Close` tells its listeners first and then shrinks the window, after which `Hide`
 * restores what the animations changed so that the window can be shown again.
 */
#include "game/hud/rewards/UIGameOverGotItem.h"

#include "game/core/GameManager.h"
#include "game/hud/VideoRewards.h"
#include "game/levels/LevelManager.h"
#include "game/shop/Equipment.h"

namespace Tarnwick {

void UIGameOverGotItem::Describe(TypeBuilder<UIGameOverGotItem>& type) {
    using Self = UIGameOverGotItem;
    type.Field("container", &Self::_container, Required{})
        .Field("itemIcon", &Self::_itemIcon, Required{})
        .Field("bar", &Self::_bar, Required{})
        .Field("buttonAppearTime", &Self::_buttonAppearTime)
        .Field("takeItemWithAdBtn", &Self::_takeItemWithAdBtn, Required{})
        .Field("ignoreItemBtn", &Self::_ignoreItemBtn, Required{})
        .Field("goBackAfterItemGotBtn", &Self::_goBackAfterItemGotBtn, Required{})
        .Field("itemBgPs", &Self::_itemBgPs, Required{})
        .Field("purchasePSs", &Self::_purchasePSs)
        .Field("animTimeOnClose", &Self::_animTimeOnClose)
        .Field("purchaseSfxs", &Self::_purchaseSfxs)
        .Field("iconSizeAnimDuration", &Self::_iconSizeAnimDuration)
        .Field("iconSizeAfterPurchase", &Self::_iconSizeAfterPurchase)
        .Field("uiChannel", &Self::_uiChannel, Required{})
        .Method("TakeItem", &Self::TakeItem)
        .Method("Close", &Self::Close);
}

// The buttons stay hidden until the bar is full. On level 5 the bar starts at the progress of four
// completed levels and runs to 1. The item is remembered for `OnItemTaken`, which runs later.
void UIGameOverGotItem::Show(ItemShopData& item, bool isWeapon) {
    _item = item;
    _isWeapon = isWeapon;
    _container->SetActive(true);
    _itemIcon->SetSprite(item.Icon());
    _takeItemWithAdBtn->Object().SetActive(false);
    _ignoreItemBtn->SetActive(false);
    _goBackAfterItemGotBtn->SetActive(false);
    _bar->DoAnimatedPercentage(item.ProgressFromLevelCompleted(LevelManager::Instance()->LevelNumber() - 1), 1.f);
}

void UIGameOverGotItem::TakeItem() {
    OfferVideo(*_uiChannel, "RV_UnlockAdItem", this, [this] { OnItemTaken(); });
}

// The event is raised before the shrinking starts, so listeners need not wait for the animation.
void UIGameOverGotItem::Close() {
    ClosedUIEvent.Raise();
    _closeTween = Tweens::Scale(Object(), 0.f, _animTimeOnClose).SetEase(Ease::InBounce).OnComplete([this] { Hide(); });
}

void UIGameOverGotItem::OnCreate() {
    // Hides the container and not the component's own object, which `Close` scales.
    _container->SetActive(false);
    _bar->AnimationEndedEvent.Subscribe(this, &UIGameOverGotItem::OnBarFilled);
}

void UIGameOverGotItem::OnBarFilled() {
    for (SceneObject* button : {&_takeItemWithAdBtn->Object(), &*_ignoreItemBtn}) {
        // The scale is read before it is zeroed, as it is the target of the animation. The button
        // is activated at zero size so that it does not flash at full size first.
        const Vec3 scale = button->LocalScale();
        button->SetLocalScale(0.f);
        button->SetActive(true);
        Tweens::Scale(*button, scale, _buttonAppearTime).SetEase(Ease::OutBounce);
    }
    _itemBgPs->Play();
}

// Runs after the video has been watched. Swapping the buttons leaves the way back as the one
// choice, so the item is not offered twice.
void UIGameOverGotItem::OnItemTaken() {
    OwnAndEquip(*_item, _isWeapon);
    _takeItemWithAdBtn->Object().SetActive(false);
    _ignoreItemBtn->SetActive(false);
    _goBackAfterItemGotBtn->SetActive(true);
    for (const auto& particles : _purchasePSs) particles->Play();
    _iconSizeTween = Tweens::Scale(_itemIcon->Object(), _iconSizeAfterPurchase, _iconSizeAnimDuration);
    GameManager::Instance()->PlayDefaultSounds(_purchaseSfxs);
}

// Undoes the shrinking by `Close` and the icon's growth after a purchase; otherwise the next
// `Show` would open a window of zero size.
void UIGameOverGotItem::Hide() {
    Object().SetLocalScale(1.f);
    for (const auto& particles : _purchasePSs) particles->Stop();
    _itemBgPs->Stop();
    // Stopped before the reset below, or it would go on resizing the icon.
    _iconSizeTween.Kill();
    _itemIcon->Object().SetLocalScale(1.f);
    _container->SetActive(false);
}

}  // namespace Tarnwick
