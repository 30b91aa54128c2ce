/*
 * Hands the classes of the HUD, joystick, shop and stats to the type registry through one
 * function, with the list split into calls by area.
 */
#include "game/hud/HudTypes.h"

#include "game/hud/UIHudHandler.h"
#include "game/hud/rewards/UIFortuneWheel.h"
#include "game/hud/rewards/UIGameOverGotItem.h"
#include "game/hud/widgets/ButtonSound.h"
#include "game/hud/widgets/PlayArea.h"
#include "game/hud/widgets/PopupTextHandler.h"
#include "game/hud/widgets/UIAnchorImage.h"
#include "game/hud/widgets/UIHealthBar.h"
#include "game/hud/widgets/UIItemProgressBar.h"
#include "game/hud/widgets/UILevelCountdownProgressBar.h"
#include "game/hud/widgets/UILevelProgressBarControllerOld.h"
#include "game/hud/widgets/UIPopIn.h"
#include "game/hud/widgets/UIResource.h"
#include "game/hud/widgets/UISettle.h"
#include "game/hud/widgets/UITransformFollower.h"
#include "game/hud/widgets/WorldSignSpacer.h"
#include "game/joystick/VirtualInvisibleJoystick.h"
#include "game/shop/UIShop.h"
#include "game/stats/PlayerStatsData.h"
#include "game/stats/UISkillWindow.h"

namespace Tarnwick {

// A new component or data asset of these areas needs an entry here and its header among the
// includes above. Nested helpers such as `UIFortuneWheel::WheelElement` have no entry of their
// own; they carry a `Describe` beside the class that uses them. `HudEventsChannel` needs no
// include here because `UIHudHandler.h` brings it in.
void RegisterHudTypes() {
    Types::Register<HudEventsChannel, UIHudHandler, UIFortuneWheel, UIGameOverGotItem, VirtualInvisibleJoystick>();
    Types::Register<UIProgressBar, UIAnimatedProgressBar, UIItemProgressBar, UIHealthBar>();
    Types::Register<UILevelCountdownProgressBar, UILevelProgressBarControllerOld>();
    Types::Register<UIResource, UITransformFollower, UIAnchorImage, PopupTextHandler, UIPopIn, UISettle, ButtonSound>();
    Types::Register<PlayArea, WorldSignSpacer>();
    Types::Register<ItemShopData, UIShop, UIShopItem, ItemShopList>();
    Types::Register<PlayerStatsData, UISkillRow, UISkillWindow>();
}

}  // namespace Tarnwick
