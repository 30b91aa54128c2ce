#pragma once

#include "game/Game.h"

namespace Tarnwick {

struct HudEventsChannel;

/// The wallet: the stored coin total, and how much of it the current or last match has brought in. Sums stay between
/// 0 and the largest integer instead of overflowing.
class Inventory final : public Component {
public:
    static constexpr std::string_view COINS_SAVE_KEY = "coins";

    static void Describe(TypeBuilder<Inventory>& type);

    int Coins() const { return _coins; }
    int MatchCoins() const { return _matchCoins; }
    bool HasCoins(int amount) const { return _coins >= amount; }

    /// With `save`, these write the total to the preferences, but do not flush them.
    void AddCoins(int amount, bool save);
    void RemoveCoins(int amount, bool save);
    void SetCoins(int amount, bool save);

    void SetMatchCoins(int amount) { _matchCoins = amount; }
    void RestartMatchCoinsCount();
    void StopMatchCoinsCount() { _isMatchMode = false; }
    void MultiplyEndMatchCoinsAndSave(int mult);

    /// `forceSave` also flushes the preferences.
    void Save(bool forceSave);

private:
    void OnCreate() override;
    void OnStart() override;
    void ChangeCoins(double difference, bool save);

    Ref<HudEventsChannel> _uiChannel;
    int _coins = 0;
    bool _isMatchMode = false;
    int _matchCoins = 0;
};

}  // namespace Tarnwick
