#pragma once

#include "engine/ui/layout/CanvasGroup.h"
#include "foundation/audio/AudioInfo.h"
#include "foundation/core/SingletonBehaviour.h"
#include "game/hud/HudEventsChannel.h"
#include "game/hud/widgets/UIProgressBar.h"

namespace Engine {
class Button;
class Label;
}  // namespace Engine

namespace Tarnwick {

class ItemShopData;
class PopupTextHandler;
class UIFortuneWheel;
class UIGameOverGotItem;
class UIItemProgressBar;
class UIResource;
class UIShop;
class UISkillWindow;

/// Owns the screens, of which one is up at a time. It turns button presses into events of the HUD's channel and that
/// channel's events into screens, and asks for the interstitial after a match.
class UIHudHandler final : public SingletonBehaviour<UIHudHandler> {
public:
    enum class UIType { Game, GameOver, GameOverItem, Menu, Shop, Skills };

    static void Describe(TypeBuilder<UIHudHandler>& type);

    /// A point in front of the camera, behind the coin counter's icon, where flying coins head. Empty before the first
    /// frame.
    Ref<SceneObject> CoinWorldUIPoint() const { return _coinWorldUIPoint; }
    Ref<UIProgressBar> TimerProgressBar() const { return _timerProgressBar; }
    /// The parent of screen markers.
    Ref<SceneObject> Markers() const { return _markersParent; }
    UIType ActiveUI() const { return _activeUI; }

    void ChangeUI(UIType type);
    void OnPlayClicked();
    /// `rType` is a `RewardType`.
    void PlayAgain(int rType);
    void GoToNextLevel(bool showAd);
    void OpenShop() { ChangeUI(UIType::Shop); }
    void OpenSkillsWindow() { ChangeUI(UIType::Skills); }
    void BackToMainMenu() { ChangeUI(UIType::Menu); }
    void ChangeTotalCoinsMatchOver(int newTotal);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnLateUpdate() override;
    void PlaceCoinPoint();
    void OnMatchStarted(bool isSurvive);
    void OnCoinsChanged(int coins);
    void OnLevelLoaded(int level);
    void ReplayWithReward(RewardType reward);
    void ToNextLevel();

    // The end of a match, in UIHudHandlerGameOver.cpp.
    void OnMatchOver(bool hasWon, bool wasTurretDestroyed, bool showAd);
    void OnItemWindowClosed();
    void OnVideoAvailabilityChanged(bool available);
    void ShowGameOverUI(bool hasWon, bool wasTurretDestroyed, bool showAd, bool showItemProgress);
    /// Back to where it waits before a match, out of sight.
    void ResetTimer();
    void FindNextUnlockingItem(bool fromNextLevel);
    Routine ShowInterstitial();

    Ref<HudEventsChannel> _eventChannel;
    Ref<SceneObject> _menuUI;
    Ref<SceneObject> _gameUI;
    Ref<CanvasGroup> _gameOverUI;
    Ref<UIShop> _shopUI;
    Ref<UISkillWindow> _skillsWindow;
    Ref<SceneObject> _adPopup;
    Ref<Label> _levelText;

    Ref<Widget> _timerContainer;
    Ref<UIProgressBar> _timerProgressBar;
    float _timerFinalPosY = 0.f;
    float _timerAnimStartDelay = 0.f;
    float _timerAppearTime = 0.f;

    Ref<SceneObject> _outcomeWin;
    Ref<SceneObject> _outcomeLoss;
    Ref<Button> _restartWithBonusBtn;
    Ref<Button> _nextLevelBtn;
    Ref<Button> _skipLevelBtn;
    Ref<Button> _playAgainFreeBtn;
    Ref<Button> _playAgainAdBtn;
    Ref<Label> _gameOverText;
    Ref<Label> _matchCoinsTxt;
    Ref<SceneObject> _wheelContainer;
    Ref<UIFortuneWheel> _wheel;
    Ref<Button> _wheelClaimButton;
    Ref<UIItemProgressBar> _unlockedItemProgressBar;
    Ref<UIGameOverGotItem> _gameoverItemUI;

    Ref<UIResource> _coinResource;
    Ref<PopupTextHandler> _popUpText;
    Ref<SceneObject> _markersParent;
    float _worldPointsDistanceFromCamera = 2.f;
    Ref<AudioInfo> _notEnoughCoinsSfx;

    UIType _activeUI = UIType::Menu;
    Ref<SceneObject> _coinWorldUIPoint;
    Vec3 _timerStartScale{1.f};
    Vec2 _timerStartPosition{0.f};
    Tween _timerAppearAnim;
    Ref<ItemShopData> _nextUnlockingItem;
    bool _isNextUnlockingItemWeapon = false;
};

void Describe(TypeBuilder<UIHudHandler::UIType>& type);

}  // namespace Tarnwick
