/*
 * Applies the drink in the bottle to the player and then shows its sign. The type must be set
 * beforehand, as ActivateEffect only reads it, while the strengths and times come from the
 * described fields.
 */
#include "game/props/DrinkBottle.h"

#include "game/core/GameManager.h"
#include "game/player/PlayerController.h"

namespace Tarnwick {

void DrinkBottle::Sign::Describe(TypeBuilder<Sign>& type) {
    type.Field("effect", &Sign::effect, Required{}).Field("sound", &Sign::sound);
}

void DrinkBottle::Describe(TypeBuilder<DrinkBottle>& type) {
    type.Field("invincibleTime", &DrinkBottle::_invincibleTime)
        .Field("speedMultiplier", &DrinkBottle::_speedMultiplier)
        .Field("speedupTime", &DrinkBottle::_speedupTime)
        .Field("signs", &DrinkBottle::_signs)
        .Check([](const DrinkBottle& self) { return self._signs.empty() || self._signs.size() == 3; },
               "signs must hold one for each drink: Heal, Shield and Speed");
}

void DrinkBottle::ActivateEffect() const {
    PlayerController& player = GameManager::Instance()->Player();
    switch (_type) {
        // The full maximum covers any loss, however little health is left.
        case Type::Heal: player.AddHp(player.MaxHp()); break;
        case Type::Shield: player.GiveInvincibility(_invincibleTime); break;
        case Type::Speed: player.GiveBonusSpeed(_speedMultiplier, _speedupTime); break;
    }
    ShowSign();
}

void DrinkBottle::ShowSign() const {
    if (_signs.empty()) return;
    const GameManager& game = *GameManager::Instance();
    // The type serves as the index, so Shield, which is 1, takes the second sign. This holds
    // because the check in Describe admits no list but an empty one or one of three; reordering
    // Type means reordering the signs.
    const Sign& sign = _signs[static_cast<std::size_t>(_type)];
    // On the player rather than in his hand, so that it stands over his head and goes where he goes.
    sign.effect.Instantiate(game.Player().Object());
    if (sign.sound) game.PlayDefaultSound(sign.sound);
}

}  // namespace Tarnwick
