#pragma once

#include "game/shop/ItemShopData.h"

namespace Tarnwick {

/// Gives the player the weapon or the skin, and stores at once that it is owned and equipped.
void OwnAndEquip(ItemShopData& item, bool isWeapon);

}  // namespace Tarnwick
