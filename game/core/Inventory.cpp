#include "game/core/Inventory.h"

#include "engine/core/Preferences.h"
#include "game/hud/HudEventsChannel.h"

namespace Tarnwick {
namespace {

/// Sums are worked out wide and brought back into [0, the largest int]: a wallet that overflowed would turn a fortune
/// into a debt, and a damaged store could hand over a total below 0, which would show as one.
int Saturated(double coins) {
    return std::max(0, ToInt(coins));
}

}  // namespace

void Inventory::Describe(TypeBuilder<Inventory>& type) {
    type.CallbackOrder(-100).Field("uiChannel", &Inventory::_uiChannel, Required{});
}

void Inventory::OnCreate() {
    _coins = Saturated(Preferences::GetInt(COINS_SAVE_KEY));
}

void Inventory::OnStart() {
    _uiChannel->CoinsChanged.Raise(_coins);
}

void Inventory::AddCoins(int amount, bool save) {
    ChangeCoins(amount, save);
}

void Inventory::RemoveCoins(int amount, bool save) {
    ChangeCoins(-static_cast<double>(amount), save);
}

void Inventory::ChangeCoins(double difference, bool save) {
    if (_isMatchMode) _matchCoins = Saturated(_matchCoins + difference);
    SetCoins(Saturated(_coins + difference), save);
}

void Inventory::SetCoins(int amount, bool save) {
    _coins = amount;
    if (save) Save(false);
    _uiChannel->CoinsChanged.Raise(_coins);
}

void Inventory::RestartMatchCoinsCount() {
    _isMatchMode = true;
    _matchCoins = 0;
}

void Inventory::MultiplyEndMatchCoinsAndSave(int mult) {
    if (mult <= 0 || _matchCoins <= 0) return;
    _isMatchMode = false;
    ChangeCoins((mult - 1.0) * _matchCoins, false);
    _matchCoins = 0;
    Save(true);
}

void Inventory::Save(bool forceSave) {
    Preferences::SetInt(COINS_SAVE_KEY, _coins);
    if (forceSave) Preferences::Flush();
}

}  // namespace Tarnwick
