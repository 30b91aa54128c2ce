#pragma once

#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/UiParticles.h"
#include "foundation/audio/AudioInfo.h"
#include "game/hud/HudEventsChannel.h"
#include "game/hud/widgets/UIAnimatedProgressBar.h"
#include "game/shop/ItemShopData.h"

namespace Tarnwick {

/// The window of an item that a won level has just unlocked. The player takes it for a video, or leaves it in the shop.
class UIGameOverGotItem final : public Component {
public:
    static void Describe(TypeBuilder<UIGameOverGotItem>& type);

    void Show(ItemShopData& item, bool isWeapon);
    void TakeItem();
    void Close();
    Button& TakeItemWithAdButton() const { return *_takeItemWithAdBtn; }

    /// Raised as it begins to close.
    Event<> ClosedUIEvent;

private:
    void OnCreate() override;
    void OnBarFilled();
    void OnItemTaken();
    void Hide();

    Ref<SceneObject> _container;
    Ref<Image> _itemIcon;
    Ref<UIAnimatedProgressBar> _bar;
    float _buttonAppearTime = 1.f;
    Ref<Button> _takeItemWithAdBtn;
    Ref<SceneObject> _ignoreItemBtn;
    Ref<SceneObject> _goBackAfterItemGotBtn;
    Ref<UiParticles> _itemBgPs;
    std::vector<Ref<UiParticles>> _purchasePSs;
    float _animTimeOnClose = 0.5f;
    std::vector<Ref<AudioInfo>> _purchaseSfxs;
    float _iconSizeAnimDuration = 1.f;
    float _iconSizeAfterPurchase = 1.2f;
    Ref<HudEventsChannel> _uiChannel;

    bool _isWeapon = false;
    Ref<ItemShopData> _item;
    Tween _iconSizeTween;
    Tween _closeTween;
};

}  // namespace Tarnwick
