/*
 * Handles the screens between matches for a newcomer who shops without a plan. `OnScreen` makes
 * one tap for the screen that is up, or returns false, upon which `SteeringPlayer::Act` taps its
 * way on to the next match. Two flags remember that the skills and the shop have been opened,
 * until `OnMatchOver` clears both.
 */
#include "tools/playtest/NovicePlayer.h"

#include "game/core/GameManager.h"
#include "game/hud/UIHudHandler.h"
#include "game/shop/ItemShopData.h"
#include "game/shop/UIShopItem.h"
#include "game/stats/PlayerStatsData.h"
#include "game/stats/UISkillRow.h"
#include "tools/playtest/Touches.h"

namespace Tarnwick::Playtest {

bool NovicePlayer::OnScreen() {
    const auto hud = UIHudHandler::Instance();
    if (!hud || Time::Scale() == 0.f) return false;
    const GameManager& game = *GameManager::Instance();
    switch (hud->ActiveUI()) {
        case UIHudHandler::UIType::Menu:
            // Whichever button catches its eye first.
            if (!_hasSeenSkills && (_hasSeenShop || _random.Value() < 0.5f))
                return _hasSeenSkills = Touches::TapAny({"OpenSkills"});
            // With neither screen seen the chance is even, then the other one follows, and with
            // both seen the answer is false. A flag takes the result of the tap, so a button that
            // was not there can be tried again.
            return !_hasSeenShop && (_hasSeenShop = Touches::TapAny({"OpenShop"}));
        case UIHudHandler::UIType::Skills:
            return BuyAny("BuyWithCoins",
                          [&](const Button& button) -> std::optional<int> {
                              // `BuyAny` checks the name before it asks for a price, so this sees
                              // only the skill buttons, each expected to sit inside a row.
                              const StatType stat = button.Object().FindInParents<UISkillRow>()->Stat();
                              if (game.StatsData().IsMaxed(stat)) return std::nullopt;
                              return game.StatsData().CostOfNextLevelOf(stat);
                          }) ||
                   Touches::TapAny({"Close"});
        case UIHudHandler::UIType::Shop:
            return BuyAny({},
                          [](const Button& button) -> std::optional<int> {
                              // No name is given, so every touchable button gets here; those
                              // outside a card are turned away by the null check.
                              const UIShopItem* card = button.Object().FindInParents<UIShopItem>();
                              if (!card || card->IsBought() || card->Data().IsAdUnlocked()) return std::nullopt;
                              return card->Data().CoinCost();
                          }) ||
                   Touches::TapAny({"Close"});
        default: return false;
    }
}

bool NovicePlayer::BuyAny(std::string_view name, const std::function<std::optional<int>(const Button&)>& price) {
    const Inventory& wallet = GameManager::Instance()->Inventory();
    std::vector<const Button*> affordable;
    for (const Button* button : Button::Touchable()) {
        if (!name.empty() && button->Object().Name() != name) continue;
        // No price means not for sale. Each price is held against the whole wallet, which is
        // enough because one thing is bought per call: with 50 coins, prices of 30 and 40 both
        // qualify, and after either purchase the other no longer does.
        if (const auto cost = price(*button); cost && wallet.HasCoins(*cost)) affordable.push_back(button);
    }
    if (affordable.empty()) return false;
    const Button& choice = *affordable[_random.Range(0, static_cast<int>(affordable.size()))];
    // The price is asked for before the tap, which may change it.
    EngineLog::Info("[Playtest] Buying {} for {} coins", choice.Object().Name(), *price(choice));
    Touches::Tap(choice);
    return true;
}

}  // namespace Tarnwick::Playtest
