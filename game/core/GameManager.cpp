/*
 * Ties the player, the stats, the shop lists and the sound channel to one shared instance.
 * OnCreate readies the stats and finds the inventory, OnEnable looks up the player by tag and
 * subscribes to the ad and level-up events, and OnStart initialises the settings. After that the
 * ad events pause and resume the game as a pair, while rewards and sounds are passed on to the
 * player and the channel.
 */
#include "game/core/GameManager.h"

#include "engine/cameras/VirtualCamera.h"
#include "foundation/ads/AdsManager.h"
#include "foundation/settings/SettingsData.h"
#include "game/bricks/Brick.h"
#include "game/hud/HudEventsChannel.h"
#include "game/player/PlayerController.h"
#include "game/shop/ItemShopData.h"
#include "game/stats/PlayerStatsData.h"
#include "game/utilities/Tags.h"

namespace Tarnwick {
namespace {

constexpr int RewardBricks = 10;

// Searches in list order, so the first of two items with the same name wins. Entries are
// dereferenced on the way, so the lists must hold no empty reference.
Ref<ItemShopData> FindByName(const GameManager::Items& items, std::string_view name) {
    const auto found = std::ranges::find_if(items, [name](const auto& item) { return item->Name() == name; });
    return found == items.end() ? nullptr : *found;
}

}  // namespace

void GameManager::Describe(TypeBuilder<GameManager>& type) {
    type.CallbackOrder(-100)
        .Field("uiChannel", &GameManager::_uiChannel, Required{})
        .Field("sfxChannel", &GameManager::_sfxChannel, Required{})
        .Field("statsData", &GameManager::_statsData, Required{})
        .Field("audioConfig2DLow", &GameManager::_audioConfig2DLow)
        .Field("audioConfig3D", &GameManager::_audioConfig3D)
        .Field("playerVCam", &GameManager::_playerVCam)
        .Field("gameSettings", &GameManager::_gameSettings, Required{})
        .Field("allWeaponsList", &GameManager::_allWeaponsList)
        .Field("allSkinsList", &GameManager::_allSkinsList)
        .Field("brickPrefab", &GameManager::_brickPrefab)
        .Field("invincibleTime", &GameManager::_invincibleTime);
}

void GameManager::OnCreate() {
    SingletonBehaviour::OnCreate();
    _statsData->Init();
    _inventory = Object().Get<Tarnwick::Inventory>();
}

void GameManager::OnEnable() {
    // Player() and GiveRewardToPlayer dereference the result, so both need a tagged object that
    // yields a PlayerController.
    if (SceneObject* player = Scene::FindWithTag(Tags::Player)) _player = player->Find<PlayerController>();
    ListenWhileEnabled(AdsManager::AdOpenedEvent, &GameManager::OnAdOpened);
    ListenWhileEnabled(AdsManager::AdClosedOrErrorEvent, &GameManager::OnAdClosed);
    ListenWhileEnabled(_uiChannel->StatLeveledUp, [this](StatType type) { _statsData->IncreaseLevel(type); });
}

void GameManager::OnStart() {
    _gameSettings->Init();
}

void GameManager::OnAdOpened() {
    // Saved before the clock is stopped, so that a game running at 0.5 comes back at 0.5 and not
    // at 1.
    _timeScale = Time::Scale();
    Time::SetScale(0.f);
    AudioListener::SetPaused(true);
}

void GameManager::OnAdClosed() {
    // An ending that the SDK reports without an opening of ours (a show that it was asked for directly) has no
    // saved scale: it must leave the clock alone, for a scale that was never saved is a clock stopped for good.
    if (_timeScale) Time::SetScale(*std::exchange(_timeScale, std::nullopt));
    // Sound comes back on either path, whether or not a scale was saved.
    AudioListener::SetPaused(false);
}

Ref<ItemShopData> GameManager::GetWeapon(std::string_view name) const {
    return FindByName(_allWeaponsList, name);
}

Ref<ItemShopData> GameManager::GetSkin(std::string_view name) const {
    return FindByName(_allSkinsList, name);
}

// Acts on two reward types; a value other than these passes both tests without effect.
void GameManager::GiveRewardToPlayer(RewardType type) {
    if (type == RewardType::Invincibility) _player->GiveInvincibility(_invincibleTime);
    if (type != RewardType::Bricks10) return;
    // The bricks start out at the player's own position and rotation, and each is handed to him as
    // soon as it is made.
    const SceneObject& player = _player->Object();
    for (int i = 0; i < RewardBricks; ++i)
        _player->GiveBrick(_brickPrefab.Instantiate(player.Position(), player.Rotation()));
}

void GameManager::PlayDefaultSound(Ref<AudioInfo> audio) const {
    _sfxChannel->Play(audio, _audioConfig2DLow, Vec3(0.f));
}

void GameManager::PlayDefaultSounds(const std::vector<Ref<AudioInfo>>& sounds) const {
    // Sends the sounds in list order without waiting between them.
    for (const auto& sound : sounds) PlayDefaultSound(sound);
}

void GameManager::PlayDefault3DSound(Ref<AudioInfo> audio, Vec3 position) const {
    _sfxChannel->Play(audio, _audioConfig3D, position);
}

}  // namespace Tarnwick
