/*
 * Shows one stat's level with the price of the next, and raises SkillLeveledUpEvent once that is
 * paid for in coins or by a video. The row does not change the stored level itself. Show must run
 * before LevelUpSkill and again after any change, because it sets the _cost and _shouldShowAdBtn
 * that the other methods rely on.
 */
#include "game/stats/UISkillRow.h"

#include "foundation/ads/AdsManager.h"
#include "game/core/GameManager.h"
#include "game/hud/VideoRewards.h"
#include "game/levels/LevelManager.h"
#include "game/stats/PlayerStatsData.h"

namespace Tarnwick {

void UISkillRow::Describe(TypeBuilder<UISkillRow>& type) {
    type.Field("skillType", &UISkillRow::_skillType)
        .Field("canPurchaseColor", &UISkillRow::_canPurchaseColor)
        .Field("cantPurchaseColor", &UISkillRow::_cantPurchaseColor)
        .Field("lvlText", &UISkillRow::_lvlText, Required{})
        .Field("purchaseWithCoinsBtn", &UISkillRow::_purchaseWithCoinsBtn, Required{})
        .Field("cantSeeAdImage", &UISkillRow::_cantSeeAdImage, Required{})
        .Field("watchAdBtn", &UISkillRow::_watchAdBtn, Required{})
        .Field("maxedText", &UISkillRow::_maxedText, Required{})
        .Field("cantSeeAdText", &UISkillRow::_cantSeeAdText, Required{})
        .Field("costText", &UISkillRow::_costText, Required{})
        .Field("uiChannel", &UISkillRow::_uiChannel, Required{})
        .Method("LevelUpSkill", &UISkillRow::LevelUpSkill);
}

void UISkillRow::Show() {
    const auto game = GameManager::Instance();
    const PlayerStatsData& stats = game->StatsData();
    const bool isMaxed = stats.IsMaxed(_skillType);
    // For a maxed stat this reads the last row again, and isMaxed then keeps the video button
    // hidden.
    const int adLevel = stats.AdUnlockLevelOfNextLevelOf(_skillType);
    _shouldShowAdBtn = !isMaxed && LevelManager::Instance()->LevelNumber() >= adLevel;

    _maxedText->SetActive(isMaxed);
    _purchaseWithCoinsBtn->Object().SetActive(!isMaxed);
    _watchAdBtn->Object().SetActive(_shouldShowAdBtn);
    _cantSeeAdImage->SetActive(!isMaxed && !_shouldShowAdBtn);
    _lvlText->SetText(isMaxed ? "Lv. Max" : fmt::format("Lv. {0}", stats.LevelOf(_skillType)));
    // There is no next level to price, so _cost keeps its old value behind the hidden coin button.
    if (isMaxed) return;

    // A row holds the price of reaching its own level, so a stat at level 3 is charged by row 4.
    _cost = stats.CostOfNextLevelOf(_skillType);
    const bool canPay = game->Inventory().HasCoins(_cost);
    _purchaseWithCoinsBtn->Object().Get<Graphic>().SetColor(canPay ? _canPurchaseColor : _cantPurchaseColor);
    _purchaseWithCoinsBtn->SetInteractable(canPay);
    _costText->SetText(std::to_string(_cost));
    _cantSeeAdText->SetText(fmt::format("Lv. {0}", adLevel));
    if (_shouldShowAdBtn) _watchAdBtn->SetInteractable(CanOfferVideo());
}

void UISkillRow::LevelUpSkill(bool withAd) {
    // The video path leaves the coins alone and raises the same event as a purchase.
    if (withAd)
        return OfferVideo(*_uiChannel, "RV_SkillUpgrade", this, [this] { SkillLeveledUpEvent.Raise(_skillType); });

    Inventory& wallet = GameManager::Instance()->Inventory();
    // The balance is checked again because coins may have been spent elsewhere since Show enabled
    // the button.
    if (!wallet.HasCoins(_cost)) return;
    // Stored at once, since the new level is flushed straight away: a quit before the match's end would otherwise
    // keep the level and give its price back.
    wallet.RemoveCoins(_cost, true);
    SkillLeveledUpEvent.Raise(_skillType);
}

void UISkillRow::OnEnable() {
    ListenWhileEnabled(AdsManager::RewardedVideoAvailabilityChangedEvent, [this](bool available) {
        // A change that arrives while the button is hidden is ignored; Show asks for the
        // availability itself when it brings the button up.
        if (_shouldShowAdBtn) _watchAdBtn->SetInteractable(available);
    });
}

}  // namespace Tarnwick
