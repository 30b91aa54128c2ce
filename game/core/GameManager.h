#pragma once

#include "foundation/audio/AudioEventChannel.h"
#include "foundation/core/SingletonBehaviour.h"
#include "game/core/Inventory.h"
#include "game/hud/RewardType.h"

namespace Engine {
class VirtualCamera;
}
namespace HarnodLib {
class SettingsData;
}

namespace Tarnwick {

class Brick;
class ItemShopData;
class PlayerController;
class PlayerStatsData;

/// Holds what lasts from level to level: the player, the wallet, the stats and the shop's items. It also stops game
/// time and sound while a full-screen ad is open. Its callbacks come before those of the game's other components.
class GameManager final : public SingletonBehaviour<GameManager> {
public:
    using Items = std::vector<Ref<ItemShopData>>;

    static constexpr std::string_view EQUIPPED_WEAPON_KEY = "equipped_weapon";
    static constexpr std::string_view EQUIPPED_SKIN_KEY = "equipped_skin";

    static void Describe(TypeBuilder<GameManager>& type);

    PlayerController& Player() const { return *_player; }
    Tarnwick::Inventory& Inventory() const { return *_inventory; }
    PlayerStatsData& StatsData() const { return *_statsData; }
    VirtualCamera& PlayerVCam() const { return *_playerVCam; }
    AudioEventChannel& SfxChannel() const { return *_sfxChannel; }
    const Items& WeaponsList() const { return _allWeaponsList; }
    const Items& SkinsList() const { return _allSkinsList; }

    /// By asset name; empty when there is none.
    Ref<ItemShopData> GetWeapon(std::string_view name) const;
    Ref<ItemShopData> GetSkin(std::string_view name) const;

    void GiveRewardToPlayer(RewardType type);

    /// An empty reference plays nothing.
    void PlayDefaultSound(Ref<AudioInfo> audio) const;
    void PlayDefaultSounds(const std::vector<Ref<AudioInfo>>& sounds) const;
    void PlayDefault3DSound(Ref<AudioInfo> audio, Vec3 position) const;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnAdOpened();
    void OnAdClosed();

    Ref<HudEventsChannel> _uiChannel;
    Ref<AudioEventChannel> _sfxChannel;
    Ref<PlayerStatsData> _statsData;
    Ref<AudioConfig> _audioConfig2DLow;
    Ref<AudioConfig> _audioConfig3D;
    Ref<VirtualCamera> _playerVCam;
    Ref<SettingsData> _gameSettings;
    Items _allWeaponsList;
    Items _allSkinsList;
    Template<Brick> _brickPrefab;
    float _invincibleTime = 20.f;

    Ref<PlayerController> _player;
    Ref<Tarnwick::Inventory> _inventory;
    /// The time scale from before the ad that is open now.
    std::optional<float> _timeScale;
};

}  // namespace Tarnwick
