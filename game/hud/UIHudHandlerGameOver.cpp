/*
 * Handles a finished match, from the result to the game-over screen. A win that completes an item
 * first opens the item's window, and closing that window leads on to the same screen; other
 * results go there directly. `FindNextUnlockingItem` chooses the item that this decision and the
 * progress bar depend on, so it has to run again once an item's window has been closed.
 */
#include "foundation/ads/AdsManager.h"
#include "game/core/GameManager.h"
#include "game/hud/UIHudHandler.h"
#include "game/hud/VideoRewards.h"
#include "game/hud/rewards/UIFortuneWheel.h"
#include "game/hud/rewards/UIGameOverGotItem.h"
#include "game/hud/widgets/UIItemProgressBar.h"
#include "game/levels/LevelManager.h"

namespace Tarnwick {
namespace {

constexpr float InterstitialDelay = 1.f;

int MatchCoins() {
    return GameManager::Instance()->Inventory().MatchCoins();
}

}  // namespace

// If the item's last level is 5, winning level 5 opens its window, while winning level 4 or losing
// level 5 goes straight to the game-over screen. On the item's path `showAd` is dropped, so no
// interstitial follows.
void UIHudHandler::OnMatchOver(bool hasWon, bool wasTurretDestroyed, bool showAd) {
    if (hasWon && _nextUnlockingItem &&
        _nextUnlockingItem->EndUnlockLevel() == LevelManager::Instance()->LevelNumber()) {
        ResetTimer();  // The match's countdown would stand above the item's own bar.
        _gameoverItemUI->Show(*_nextUnlockingItem, _isNextUnlockingItemWeapon);
    } else {
        ShowGameOverUI(hasWon, wasTurretDestroyed, showAd, true);
    }
}

void UIHudHandler::OnItemWindowClosed() {
    // The level number still names the level just won, so the search starts one level later and
    // passes over the item just shown.
    FindNextUnlockingItem(true);
    ShowGameOverUI(true, false, false, false);
}

void UIHudHandler::OnVideoAvailabilityChanged(bool available) {
    _skipLevelBtn->SetInteractable(available);
    _restartWithBonusBtn->SetInteractable(available);
    _gameoverItemUI->TakeItemWithAdButton().SetInteractable(available);
    // An active win panel stands for "the last match was won". Once the wheel is stopping its
    // container is left alone, so a change in availability cannot hide it midway.
    if (!_wheel->IsStopping()) _wheelContainer->SetActive(available && _outcomeWin->ActiveSelf() && MatchCoins() > 0);
}

void UIHudHandler::ShowGameOverUI(bool hasWon, bool wasTurretDestroyed, bool showAd, bool showItemProgress) {
    ChangeUI(UIType::GameOver);
    ResetTimer();

    _outcomeWin->SetActive(hasWon);
    _outcomeLoss->SetActive(!hasWon);
    for (const auto& button : {_nextLevelBtn, _playAgainAdBtn}) button->Object().SetActive(hasWon);
    for (const auto& button : {_skipLevelBtn, _restartWithBonusBtn, _playAgainFreeBtn})
        button->Object().SetActive(!hasWon);
    _gameOverText->SetText(hasWon ? "" : wasTurretDestroyed ? "Base destroyed" : "You died");
    _wheelContainer->SetActive(hasWon && CanOfferVideo() && MatchCoins() > 0);
    if (hasWon) {
        // `ChangeUI` skips its own reboot when the game-over screen was already up.
        _wheel->Reboot();
        ChangeTotalCoinsMatchOver(MatchCoins());
    }

    const int level = LevelManager::Instance()->LevelNumber();
    const ItemShopData* item = hasWon && showItemProgress ? _nextUnlockingItem.Get() : nullptr;
    const bool isUnlocking = item && level >= item->StartUnlockingLevel();
    _unlockedItemProgressBar->Object().SetActive(isUnlocking);
    if (isUnlocking) {
        // The bar runs from the progress before this level to the progress after it: on level 4,
        // from three completed levels to four.
        _unlockedItemProgressBar->Setup(item->Icon(), item->ProgressFromLevelCompleted(level - 1),
                                        item->ProgressFromLevelCompleted(level));
    }
    if (showAd) StartRoutine(ShowInterstitial());
}

void UIHudHandler::ResetTimer() {
    // Killed first, or a running animation would overwrite the values restored below.
    _timerAppearAnim.Kill();
    _timerContainer->Object().SetLocalScale(_timerStartScale);
    _timerContainer->SetAnchoredPosition(_timerStartPosition);
}

// Picks the unowned, ad-unlocked item with the lowest last level that is not behind `level`. On a
// tie the first found stays, and weapons are searched before skins: a weapon ending at 7 and two
// skins ending at 5 give the first skin. The level is widened to 64 bits so that adding one cannot
// overflow.
void UIHudHandler::FindNextUnlockingItem(bool fromNextLevel) {
    const std::int64_t level = std::int64_t(LevelManager::Instance()->LevelNumber()) + (fromNextLevel ? 1 : 0);
    const auto game = GameManager::Instance();
    _nextUnlockingItem = nullptr;
    for (const bool isWeapon : {true, false}) {
        for (const auto& item : isWeapon ? game->WeaponsList() : game->SkinsList()) {
            if (!item->IsAdUnlocked() || item->EndUnlockLevel() < level || item->IsOwned()) continue;
            if (_nextUnlockingItem && _nextUnlockingItem->EndUnlockLevel() <= item->EndUnlockLevel()) continue;
            _nextUnlockingItem = item;
            _isNextUnlockingItemWeapon = isWeapon;
        }
    }
}

Routine UIHudHandler::ShowInterstitial() {
    _gameOverUI->SetInteractable(false);
    co_await Seconds(InterstitialDelay);
    _gameOverUI->SetInteractable(true);  // First, so that no failure of the ad can leave the screen deaf.
    if (const auto ads = AdsManager::Instance()) ads->TryShowInterstitial("I_LevelCompleted");
}

}  // namespace Tarnwick
