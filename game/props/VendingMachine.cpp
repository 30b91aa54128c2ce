#include "game/props/VendingMachine.h"

#include "game/core/GameManager.h"
#include "game/player/PlayerController.h"

namespace Tarnwick {

void VendingMachine::Describe(TypeBuilder<VendingMachine>& type) {
    using Self = VendingMachine;
    type.Field("iZone", &Self::_iZone, Required{})
        .Field("restoreDrinkTime", &Self::_restoreDrinkTime)
        .Field("coinCost", &Self::_coinCost)
        .Field("popup", &Self::_popup, Required{})
        .Field("scaleOnEnterTransform", &Self::_scaleOnEnterTransform, Required{})
        .Field("scaleOnEnterAmount", &Self::_scaleOnEnterAmount)
        .Field("scaleOnEnterDuration", &Self::_scaleOnEnterDuration)
        .Check([](const Self& self) { return self._coinCost >= 0; }, "coinCost must not be negative");
}

void VendingMachine::OnEnable() {
    ListenWhileEnabled(_iZone->PlayerEntered, &VendingMachine::OnPlayerEntered);
}

void VendingMachine::OnPlayerEntered() {
    GameManager& game = *GameManager::Instance();
    // A player who has died in the zone cannot drink, and must not go on paying.
    if (_drinkReady && game.Player().IsAlive() && game.Inventory().HasCoins(_coinCost)) RetrieveBottle();
    _enterTween.Play(*_scaleOnEnterTransform, _scaleOnEnterAmount, _scaleOnEnterDuration);
}

void VendingMachine::RetrieveBottle() {
    constexpr std::array Drinks{DrinkBottle::Type::Heal, DrinkBottle::Type::Shield, DrinkBottle::Type::Speed};
    GameManager& game = *GameManager::Instance();
    const int first = game.Player().HasFullHealth() ? 1 : 0;
    const DrinkBottle::Type drink = Drinks[Random().Range(first, int(Drinks.size()))];
    // Written to the preferences, so that a quit in the middle of a match keeps the price paid.
    game.Inventory().RemoveCoins(_coinCost, true);
    game.Player().GiveDrinkBottle(drink);
    StartRoutine(Restock());
}

Routine VendingMachine::Restock() {
    _drinkReady = false;
    _popup->SetActive(false);
    co_await Seconds(_restoreDrinkTime);
    _drinkReady = true;
    _popup->SetActive(true);
    _iZone->ScanZoneForPlayer();  // A player who never left raises no new entry.
}

}  // namespace Tarnwick
