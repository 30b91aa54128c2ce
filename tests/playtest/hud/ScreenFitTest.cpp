#include "engine/ui/widgets/Label.h"
#include "engine/window/Screen.h"
#include "tests/playtest/hud/HudTest.h"

namespace Tarnwick::Playtest {
namespace {

class ScreenFitTest : public HudTest {
protected:
    void ExpectToFit(const std::string& screen) {
        RunFor(2.5);
        for (const glm::ivec2& size : {glm::ivec2(540, 960), {405, 900}, {768, 1024}, {450, 1050}}) {
            SCOPED_TRACE(fmt::format("{} at {}x{}", screen, size.x, size.y));
            Screen::SetSize(size.x, size.y);
            const Box free{{0.f, Screen::Size().y * 50.f / 640.f}, Screen::Size()};
            const auto boxInFreeArea = [&](const SceneObject& object) {
                const Box box = Widget::SpaceOf(object)->ScreenBox();
                EXPECT_TRUE(free.Contains(box.min) && free.Contains(box.max)) << object.Path();
                return box;
            };
            SceneObject& hud = UIHudHandler::Instance()->Object();
            for (const Label* label : hud.FindAllInChildren<Label>()) boxInFreeArea(label->Object());

            std::vector<Box> taken{boxInFreeArea(*Shown("Wallet"))};
            for (const Button* button : Button::Touchable()) {
                if (!button->Object().IsWithin(hud)) continue;
                const Box box = boxInFreeArea(button->Object());
                for (const Box& other : taken)
                    EXPECT_TRUE(box.Intersection(other).IsEmpty()) << button->Object().Path();
                taken.push_back(box);
            }
            EXPECT_GT(taken.size(), 1u);
        }
        Screen::SetSize(Screen::DefaultSize.x, Screen::DefaultSize.y);
    }
};

TEST_F(ScreenFitTest, NoButtonOverlapsAnotherAndNothingLeavesTheScreenOrEntersTheBannersStrip) {
    Launch(PanLevel, 1000, "{ads: {fill: false}, remoteConfig: {}}");
    for (const auto& [button, screen] : {std::pair{"OpenSettings", "Settings"},
                                         {"Settings/Close", "Menu"},
                                         {"OpenSkills", "Skills"},
                                         {"Skills/Close", "Menu"},
                                         {"OpenShop", "Skins"},
                                         {"ToWeapons", "Weapons"},
                                         {"Shop/Close", "Menu"}}) {
        Press(button);
        ExpectToFit(screen);
    }
    Finish(false);
    ExpectToFit("Lost");
    Press("SkipLevel");
    ExpectToFit("NoVideo");
    Press("NoVideo/Ok");
    Press("Retry");
    Finish(true, 20);
    ExpectToFit("Item");
    Press("IgnoreItem");
    ExpectToFit("Won");
}

}  // namespace
}  // namespace Tarnwick::Playtest
