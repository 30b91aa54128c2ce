/*
 * Stores an item as owned and equipped, then puts it on the player.
 */
#include "game/shop/Equipment.h"

#include "engine/core/Preferences.h"
#include "game/core/GameManager.h"
#include "game/player/PlayerController.h"

namespace Tarnwick {

void OwnAndEquip(ItemShopData& item, bool isWeapon) {
    Preferences::SetString(isWeapon ? GameManager::EQUIPPED_WEAPON_KEY : GameManager::EQUIPPED_SKIN_KEY, item.Name());
    item.MarkOwned();
    // One flush covers both writes above, before the player object is touched.
    Preferences::Flush();
    PlayerController& player = GameManager::Instance()->Player();
    isWeapon ? player.EquipFlavorWeapon(item) : player.ChangeSkin(item);
}

}  // namespace Tarnwick
