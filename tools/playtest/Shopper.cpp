/*
 * Taps its way through the menu, the skills window and the shop, one action per call, chosen by
 * the window that is open. Its flags remember what this round has already covered, so that each
 * window is visited, used up and closed rather than opened again and again. NewRound clears them
 * all.
 */
#include "tools/playtest/Shopper.h"

#include "engine/ui/widgets/ScrollView.h"
#include "game/core/GameManager.h"
#include "game/hud/UIHudHandler.h"
#include "game/shop/ItemShopData.h"
#include "game/shop/UIShopItem.h"
#include "game/stats/PlayerStatsData.h"
#include "game/stats/UISkillRow.h"
#include "tools/playtest/Touches.h"

namespace Tarnwick::Playtest {
namespace {

void Buy(const Button& button, std::string_view what, int price) {
    EngineLog::Info("[Playtest] Buying {} for {} coins", what, price);
    Touches::Tap(button);
}

}  // namespace

bool Shopper::Act() {
    const auto hud = UIHudHandler::Instance();
    if (!hud || Time::Scale() == 0.f) return false;
    switch (hud->ActiveUI()) {
        case UIHudHandler::UIType::Menu:
            // The flag takes the result of the tap, so a button that can't be reached yet is tried
            // again on a later call.
            if (!_hasSeenSkills) return _hasSeenSkills = Touches::TapAny({"OpenSkills"});
            return !_hasSeenShop && (_hasSeenShop = Touches::TapAny({"OpenShop"}));
        case UIHudHandler::UIType::Skills:
            // The exchange marks the video as tried before looking for its button, so there is one
            // attempt in a round even if the button is absent.
            if (BuySkill() || (!std::exchange(_hasTriedVideo, true) && Touches::TapAny({"BuyWithVideo"}))) return true;
            return Touches::TapAny({"Close"});
        case UIHudHandler::UIType::Shop:
            if (BuyItem() || BrowseOn()) return true;
            // The first tab to run out leads to the other one, with the list flags cleared for its
            // list. The second closes the shop.
            if (std::exchange(_hasSwappedTab, true)) return Touches::TapAny({"Close"});
            _hasRewound = _hasSeenListEnd = false;
            return Touches::TapAny({"ToSkins", "ToWeapons"});
        default: return false;
    }
}

bool Shopper::BuySkill() {
    const GameManager& game = *GameManager::Instance();
    const Button* cheapest = nullptr;
    // Starting from the coins in hand makes the price limit and the search for the minimum one
    // test. With 50 coins and prices of 60, 40 and 30, the first is skipped and the last is
    // bought.
    int lowestPrice = game.Inventory().Coins();
    for (const Button* button : Button::Touchable()) {
        if (button->Object().Name() != "BuyWithCoins") continue;
        const int price = game.StatsData().CostOfNextLevelOf(button->Object().FindInParents<UISkillRow>()->Stat());
        if (price > lowestPrice) continue;
        cheapest = button;
        lowestPrice = price;
    }
    if (cheapest) Buy(*cheapest, cheapest->Object().FindInParents<UISkillRow>()->Object().Name(), lowestPrice);
    return cheapest != nullptr;
}

bool Shopper::BuyItem() {
    for (const Button* button : Button::Touchable()) {
        const UIShopItem* card = button->Object().FindInParents<UIShopItem>();
        if (!card || card->IsBought() || card->Data().IsAdUnlocked()) continue;
        if (!GameManager::Instance()->Inventory().HasCoins(card->Data().CoinCost())) continue;
        Buy(*button, card->Id(), card->Data().CoinCost());
        return true;
    }
    return false;
}

bool Shopper::BrowseOn() {
    const auto hud = UIHudHandler::Instance();
    const auto lists = hud->Object().FindAllInChildren<ScrollView>();
    const auto list = std::ranges::find_if(lists, &ScrollView::CanScroll);
    if (list == lists.end() || _hasSeenListEnd) return false;

    const WidgetSpace space = Widget::SpaceOf((*list)->Object()).value();
    const float shift = (*list)->Shift(space.size);
    // The finger goes up to bring in what lies below, by most of the list's height.
    const Vec2 reach(0.f, space.ScreenBox().Size().y * (_hasRewound ? 0.35f : -0.45f));
    Touches::Drag(space.center - reach, space.center + reach);
    // A drag that moves nothing has hit an end of the list. The first time that is the top, and
    // the exchange returns false; the second time it is the bottom, and browsing is over.
    if ((*list)->Shift(space.size) == shift) _hasSeenListEnd = std::exchange(_hasRewound, true);
    return true;
}

}  // namespace Tarnwick::Playtest
