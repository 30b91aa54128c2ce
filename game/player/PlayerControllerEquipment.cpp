#include "engine/core/Preferences.h"
#include "game/core/GameManager.h"
#include "game/player/PlayerController.h"
#include "game/shop/ItemShopData.h"

namespace Tarnwick {

namespace {

/// The stored item; or else the default one, which is then stored, and on the very first run also marked as owned.
Ref<ItemShopData> Restore(std::string_view key, Ref<ItemShopData> stored, Ref<ItemShopData> fallback) {
    if (stored) return stored;
    if (!Preferences::HasKey(key)) fallback->MarkOwned();
    Preferences::SetString(key, fallback->Name());
    return fallback;
}

}  // namespace

void PlayerController::EquipFlavorWeapon(Ref<ItemShopData> shopWeaponData) {
    if (shopWeaponData == _weaponEquipped) return;
    SceneObject& holder = *_baseWeaponModel->Parent();
    SceneObject& model = shopWeaponData->ModelPrefab().Instantiate(holder.Position(), holder.Rotation(), &holder);
    std::exchange(_baseWeaponModel, model)->Destroy();
    _weaponEquipped = shopWeaponData;
    Wield(_hasSpecialWeapon);  // One taken while the axe is out waits hidden for it to end, or both would show.
}

void PlayerController::ChangeSkin(Ref<ItemShopData> skin) {
    if (skin == _skinEquipped) return;
    auto& model = skin->ModelPrefab().Instantiate(*_modelParent).Get<PlayerModelRefs>();
    model.MoveItemsToThisModel(*_baseWeaponPos, *_specialWeaponPos, _bottle->Object());
    std::exchange(_modelRefs, model)->Object().Destroy();
    _skinEquipped = skin;
    MoveStackToCarryPoint();  // The carried bricks hang from the old model, and would go with it.
    ListenToModel();
    ChangedSkinEvent.Raise();
}

void PlayerController::EquipStoredItems() {
    constexpr auto WeaponKey = GameManager::EQUIPPED_WEAPON_KEY;
    constexpr auto SkinKey = GameManager::EQUIPPED_SKIN_KEY;
    const GameManager& game = *GameManager::Instance();
    const bool isFirstRun = !Preferences::HasKey(SkinKey);

    // The template is dressed in the defaults.
    _weaponEquipped = _baseWeaponShopData;
    _skinEquipped = _baseSkinShopData;
    EquipFlavorWeapon(Restore(WeaponKey, game.GetWeapon(Preferences::GetString(WeaponKey)), _baseWeaponShopData));
    ChangeSkin(Restore(SkinKey, game.GetSkin(Preferences::GetString(SkinKey)), _baseSkinShopData));
    if (isFirstRun) Preferences::Flush();
}

}  // namespace Tarnwick
