/*
 * Button actions end in `ChangeUI`, either directly or in the callback that follows a watched
 * video, so a refused video leaves the current screen up. `OnCreate` records where the match timer
 * rests, `OnEnable` binds the handlers to the channel, and `OnStart` creates the coin point and
 * looks for the next item to unlock. From then on the coin point is moved each frame to stay
 * behind the counter's icon. `_activeUI` and `_nextUnlockingItem` are shared with the code that
 * handles the end of a match.
 */
#include "game/hud/UIHudHandler.h"

#include "engine/cameras/Camera.h"
#include "foundation/ads/AdsManager.h"
#include "foundation/utilities/NumericFormat.h"
#include "game/core/GameManager.h"
#include "game/hud/VideoRewards.h"
#include "game/hud/rewards/UIFortuneWheel.h"
#include "game/hud/rewards/UIGameOverGotItem.h"
#include "game/hud/widgets/PopupTextHandler.h"
#include "game/hud/widgets/UIItemProgressBar.h"
#include "game/hud/widgets/UIResource.h"
#include "game/shop/UIShop.h"
#include "game/stats/UISkillWindow.h"

namespace Tarnwick {
namespace {

constexpr float GoalMessageSeconds = 3.f;

}  // namespace

// An enum cannot have member functions, so its description is a free function, declared after the
// class in the header.
void Describe(TypeBuilder<UIHudHandler::UIType>& type) {
    using enum UIHudHandler::UIType;
    type.Enumerator("Game", Game)
        .Enumerator("GameOver", GameOver)
        .Enumerator("GameOverItem", GameOverItem)
        .Enumerator("Menu", Menu)
        .Enumerator("Shop", Shop)
        .Enumerator("Skills", Skills);
}

// The methods below dereference the `Required` references without a null check. A new reference
// that may stay empty needs its own test wherever it is used.
void UIHudHandler::Describe(TypeBuilder<UIHudHandler>& type) {
    using Self = UIHudHandler;
    type.Field("eventChannel", &Self::_eventChannel, Required{})
        .Field("menuUI", &Self::_menuUI, Required{})
        .Field("gameUI", &Self::_gameUI, Required{})
        .Field("gameOverUI", &Self::_gameOverUI, Required{})
        .Field("shopUI", &Self::_shopUI, Required{})
        .Field("skillsWindow", &Self::_skillsWindow, Required{})
        .Field("adPopup", &Self::_adPopup, Required{})
        .Field("levelText", &Self::_levelText, Required{})
        .Field("timerContainer", &Self::_timerContainer, Required{})
        .Field("timerProgressBar", &Self::_timerProgressBar, Required{})
        .Field("timerFinalPosY", &Self::_timerFinalPosY)
        .Field("timerAnimStartDelay", &Self::_timerAnimStartDelay)
        .Field("timerAppearTime", &Self::_timerAppearTime)
        .Field("outcomeWin", &Self::_outcomeWin, Required{})
        .Field("outcomeLoss", &Self::_outcomeLoss, Required{})
        .Field("restartWithBonusBtn", &Self::_restartWithBonusBtn, Required{})
        .Field("nextLevelBtn", &Self::_nextLevelBtn, Required{})
        .Field("skipLevelBtn", &Self::_skipLevelBtn, Required{})
        .Field("playAgainFreeBtn", &Self::_playAgainFreeBtn, Required{})
        .Field("playAgainAdBtn", &Self::_playAgainAdBtn, Required{})
        .Field("gameOverText", &Self::_gameOverText, Required{})
        .Field("matchCoinsTxt", &Self::_matchCoinsTxt, Required{})
        .Field("wheelContainer", &Self::_wheelContainer, Required{})
        .Field("wheel", &Self::_wheel, Required{})
        .Field("wheelClaimButton", &Self::_wheelClaimButton)
        .Field("unlockedItemProgressBar", &Self::_unlockedItemProgressBar, Required{})
        .Field("gameoverItemUI", &Self::_gameoverItemUI, Required{})
        .Field("coinResource", &Self::_coinResource, Required{})
        .Field("popUpText", &Self::_popUpText, Required{})
        .Field("markersParent", &Self::_markersParent, Required{})
        .Field("worldPointsDistanceFromCamera", &Self::_worldPointsDistanceFromCamera)
        .Field("notEnoughCoinsSfx", &Self::_notEnoughCoinsSfx, Required{})
        .Method("ChangeUI", &Self::ChangeUI)
        .Method("OnPlayClicked", &Self::OnPlayClicked)
        .Method("PlayAgain", &Self::PlayAgain)
        .Method("GoToNextLevel", &Self::GoToNextLevel)
        .Method("OpenShop", &Self::OpenShop)
        .Method("OpenSkillsWindow", &Self::OpenSkillsWindow)
        .Method("BackToMainMenu", &Self::BackToMainMenu)
        .Method("ChangeTotalCoinsMatchOver", &Self::ChangeTotalCoinsMatchOver);
}

// Asking for the screen that is already up does nothing, not even a reboot of the wheel. The old
// shop or skills window closes while `_activeUI` still names it, and the new one is shown after
// the field has changed. `GameOverItem` matches none of the branches below, so it leaves the menu,
// game and game-over panels hidden.
void UIHudHandler::ChangeUI(UIType type) {
    if (type == _activeUI) return;
    if (_activeUI == UIType::Shop) _shopUI->Close();
    if (_activeUI == UIType::Skills) _skillsWindow->Close();

    _activeUI = type;
    _menuUI->SetActive(type == UIType::Menu);
    _gameUI->SetActive(type == UIType::Game);
    _gameOverUI->Object().SetActive(type == UIType::GameOver);
    if (type == UIType::GameOver) _wheel->Reboot();
    if (type == UIType::Shop) _shopUI->Show();
    if (type == UIType::Skills) _skillsWindow->Show();
}

void UIHudHandler::OnPlayClicked() {
    _eventChannel->StartMatch.Raise();
    ChangeUI(UIType::Game);
}

// The number is cast without a range check, so callers must pass 0 to 3. 0 replays at once, 1
// offers the video for a replay after a win, and 2 or 3 offer the one for a restart with a bonus.
void UIHudHandler::PlayAgain(int rType) {
    const auto reward = static_cast<RewardType>(rType);
    if (reward == RewardType::None) return ReplayWithReward(reward);
    // The replay sits in the callback: until the video has been watched no event is raised and the
    // screen stays as it is.
    OfferVideo(*_eventChannel, reward == RewardType::WatchAd ? "RV_ReplayLevelAfterWin" : "RV_RestartLevelWithReward",
               this, [this, reward] { ReplayWithReward(reward); });
}

// With `showAd` the level is left after a watched video; without it, immediately.
void UIHudHandler::GoToNextLevel(bool showAd) {
    if (!showAd) return ToNextLevel();
    OfferVideo(*_eventChannel, "RV_SkipLevel", this, [this] { ToNextLevel(); });
}

// `ShowGameOverUI` passes the coins of the match here, not the player's whole balance.
void UIHudHandler::ChangeTotalCoinsMatchOver(int newTotal) {
    _matchCoinsTxt->SetText(std::to_string(newTotal));
}

void UIHudHandler::OnCreate() {
    SingletonBehaviour::OnCreate();
    // The panels are set by hand because `_activeUI` starts as `Menu`, so `ChangeUI(UIType::Menu)`
    // would return before touching them.
    _gameUI->SetActive(false);
    _gameOverUI->Object().SetActive(false);
    _menuUI->SetActive(true);
    _popUpText->Object().SetActive(true);
    // Must be read before the first match starts, as the appearing animation changes both values
    // and `ResetTimer` returns to them.
    _timerStartScale = _timerContainer->Object().LocalScale();
    _timerStartPosition = _timerContainer->AnchoredPosition();
}

void UIHudHandler::OnEnable() {
    HudEventsChannel& channel = *_eventChannel;
    ListenWhileEnabled(channel.MatchStarted, &UIHudHandler::OnMatchStarted);
    ListenWhileEnabled(channel.MatchOver, &UIHudHandler::OnMatchOver);
    ListenWhileEnabled(channel.CoinsChanged, &UIHudHandler::OnCoinsChanged);
    ListenWhileEnabled(channel.LevelLoaded, &UIHudHandler::OnLevelLoaded);
    ListenWhileEnabled(channel.NotEnoughCoins, [this] {
        _coinResource->HighlightNotEnoughResources();
        GameManager::Instance()->PlayDefaultSound(_notEnoughCoinsSfx);
    });
    ListenWhileEnabled(channel.SetTimerVisible, [this](bool visible) { _timerContainer->Object().SetActive(visible); });
    ListenWhileEnabled(channel.ShowMessage,
                       [this](const std::string& text, float seconds) { _popUpText->ShowText(text, seconds); });
    ListenWhileEnabled(channel.ShowAdPopup, [this] { _adPopup->SetActive(true); });
    ListenWhileEnabled(_gameoverItemUI->ClosedUIEvent, &UIHudHandler::OnItemWindowClosed);
    ListenWhileEnabled(AdsManager::RewardedVideoAvailabilityChangedEvent, &UIHudHandler::OnVideoAvailabilityChanged);
}

// The level and game managers must exist by now, since the search for the next item reads both.
// Without a main camera no coin point is made, and `CoinWorldUIPoint` stays empty.
void UIHudHandler::OnStart() {
    if (const Camera* camera = Camera::Main()) {
        _coinWorldUIPoint = SceneObject::Create("CoinWorldUIPoint", &camera->Object());
        PlaceCoinPoint();
    }
    FindNextUnlockingItem(false);
}

void UIHudHandler::OnLateUpdate() {
    PlaceCoinPoint();  // The window's size and the camera's field of view both change.
}

// Casts a ray from the camera through the icon's place on the screen and puts the point
// `_worldPointsDistanceFromCamera` along it, so a world object arriving there appears to reach the
// icon.
void UIHudHandler::PlaceCoinPoint() {
    if (!_coinWorldUIPoint || !Camera::Main()) return;
    const Ray ray = Camera::Main()->ScreenPointToRay(_coinResource->ResourceIcon().ScreenPosition());
    _coinWorldUIPoint->SetPosition(ray.PointAt(_worldPointsDistanceFromCamera));
}

// After a delay the timer grows to full size and moves to its final height, both over the same
// time. Its x is kept: from (40, 200) with a final y of -60 it ends at (40, -60).
void UIHudHandler::OnMatchStarted(bool isSurvive) {
    const Ref<Widget> timer = _timerContainer;
    const Vec2 shown(timer->AnchoredPosition().x, _timerFinalPosY);
    // An earlier sequence that is still running would pull the same scale and position its own
    // way.
    _timerAppearAnim.Kill();
    _timerAppearAnim =
        Sequence(this)
            .AppendInterval(_timerAnimStartDelay)
            .Append(Tweens::Scale(timer->Object(), 1.f, _timerAppearTime))
            .Join(Tweens::To(
                timer, [timer] { return timer->AnchoredPosition(); },
                [timer](Vec2 position) { timer->SetAnchoredPosition(position); }, shown, _timerAppearTime));
    _popUpText->ShowText(isSurvive ? "Survive!" : "Defend the base!", GoalMessageSeconds);
}

// `coins` is the total for the counter. The game-over label shows what the match earned, so its
// number is read from the inventory, and only while that label is active.
void UIHudHandler::OnCoinsChanged(int coins) {
    _coinResource->SetAmount(coins);
    if (_matchCoinsTxt->Object().IsActive()) {
        _matchCoinsTxt->SetText(NumericFormat::ToKMB(GameManager::Instance()->Inventory().MatchCoins()));
    }
}

void UIHudHandler::OnLevelLoaded(int level) {
    _levelText->SetText(fmt::format("Level {0}", level));
    // Skipping an item's last level never opens its window, and must not hold up the items after it.
    if (_nextUnlockingItem && _nextUnlockingItem->EndUnlockLevel() < level) FindNextUnlockingItem(false);
}

void UIHudHandler::ReplayWithReward(RewardType reward) {
    _eventChannel->ReplayLevel.Raise(reward);
    ChangeUI(UIType::Game);
}

void UIHudHandler::ToNextLevel() {
    _eventChannel->GoToNextLevel.Raise();
    ChangeUI(UIType::Menu);
}

}  // namespace Tarnwick
