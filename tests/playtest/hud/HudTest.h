#pragma once

#include "engine/core/Preferences.h"
#include "engine/ui/widgets/Button.h"
#include "game/hud/UIHudHandler.h"
#include "game/shop/ItemShopData.h"
#include "tests/playtest/GameTest.h"

namespace Tarnwick::Playtest {

/// For tests that read the screen. A path such as "Health/BuyWithCoins" names an active
/// object of the HUD or the phone by some of its ancestors and itself.
class HudTest : public GameTest {
protected:
    using UIType = UIHudHandler::UIType;

    /// The levels whose completion unlocks the first two items that a video buys.
    static constexpr int PanLevel = 4;
    static constexpr int PirateLevel = 8;

    /// Boots at that level, with coins in the wallet.
    void Launch(int level, int coins = 0, std::string_view deviceProfile = "");
    /// Plays from the menu, or goes on with the match under way, and ends it at once.
    void Finish(bool won, int matchCoins = 0);

    static SceneObject* Shown(std::string_view path);
    static std::string TextOf(std::string_view path);
    static bool CanTap(std::string_view path);
    /// Waits until a finger would reach the button, taps it, and lets what follows settle.
    void Press(std::string_view path);
    /// Taps the button and sits through its video.
    void WatchVideoFor(std::string_view path);

    static UIType ActiveUI() { return UIHudHandler::Instance()->ActiveUI(); }
    static GameManager& Game() { return *GameManager::Instance(); }
    static const ItemShopData& Item(std::string_view name) { return Content::Load<ItemShopData>(name); }
    /// Forgets what has not been flushed, as being killed would.
    void DropUnsavedPreferences() const { Preferences::Load(dataFolder.Path() / "preferences.json"); }
};

}  // namespace Tarnwick::Playtest
