#include "game/props/DrinkBottle.h"

#include "game/core/GameManager.h"
#include "game/player/PlayerController.h"

namespace Tarnwick {

void DrinkBottle::Describe(TypeBuilder<DrinkBottle>& type) {
    type.Field("invincibleTime", &DrinkBottle::_invincibleTime)
        .Field("speedMultiplier", &DrinkBottle::_speedMultiplier)
        .Field("speedupTime", &DrinkBottle::_speedupTime);
}

void DrinkBottle::ActivateEffect() const {
    PlayerController& player = GameManager::Instance()->Player();
    switch (_type) {
        case Type::Heal: return player.AddHp(player.MaxHp());
        case Type::Shield: return player.GiveInvincibility(_invincibleTime);
        case Type::Speed: return player.GiveBonusSpeed(_speedMultiplier, _speedupTime);
    }
}

}  // namespace Tarnwick
