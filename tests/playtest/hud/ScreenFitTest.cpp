/*
 * Measures the laid-out HUD at several screen sizes: labels and buttons must lie in the free area,
 * buttons must not overlap, and the hero must stand clear of the menu. ExpectToFit drives this for
 * one page, going through the sizes and scrolling each list by finger, and ExpectToFitAsScrolled
 * judges each position reached. Two further tests fill the shop with spare items, so that its
 * lists are longer than the screen. The size of the screen is shared state, so it is set back to
 * the default after each round.
 */
#include "engine/cameras/Camera.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/ScrollView.h"
#include "engine/window/Screen.h"
#include "game/levels/LevelData.h"
#include "game/player/PlayerController.h"
#include "game/shop/UIShopItem.h"
#include "tests/playtest/ContentCopy.h"
#include "tests/playtest/hud/HudTest.h"

namespace Tarnwick::Playtest {
namespace {

/// From the tallest screen to the widest that the game is laid out for.
const std::array<glm::ivec2, 4> SupportedSizes{{{540, 960}, {405, 900}, {768, 1024}, {450, 1050}}};

// Boxes are in screen pixels with y growing upwards, so min.y is a lower edge and max.y an upper
// one.
class ScreenFitTest : public HudTest {
protected:
    /// What the player sees of it: a scroll view hides whatever lies outside it. Empty when none of it shows.
    static Box VisibleBoxOf(const SceneObject& object) {
        Box box = Widget::SpaceOf(object)->ScreenBox();
        for (const SceneObject* parent = object.Parent(); parent; parent = parent->Parent()) {
            const auto* list = parent->Find<ScrollView>();
            // Each list on the way up narrows the box further. One whose content fits has nothing
            // to hide and is passed over.
            if (list && list->CanScroll()) box = box.Intersection(Widget::SpaceOf(*parent)->ScreenBox());
        }
        return box;
    }

    static std::vector<ScrollView*> Lists() {
        auto lists = UIHudHandler::Instance()->Object().FindAllInChildren<ScrollView>();
        // Which lists can scroll depends on the size of the screen, so callers ask again after
        // changing it.
        std::erase_if(lists, [](const ScrollView* list) { return !list->CanScroll(); });
        return lists;
    }

    /// Drags the finger over the middle of the list, up to bring in what lies below. False when nothing moved.
    static bool Scroll(const ScrollView& list, float pixelsUp) {
        const WidgetSpace space = Widget::SpaceOf(list.Object()).value();
        const float shift = list.Shift(space.size);
        // Keeps both ends of the drag inside the list. In one 400 pixels high, a request for 1000
        // is cut to 360, from 180 below the middle to 180 above it.
        const float most = 0.9f * space.ScreenBox().Size().y;
        const Vec2 half(0.f, std::clamp(pixelsUp, -most, most) * 0.5f);
        Touches::Drag(space.center - half, space.center + half);
        // At either end of the list a drag leaves the shift as it was; the loops that scroll as
        // far as they can stop on that.
        return list.Shift(space.size) != shift;
    }

    /// Checks the screen at every size, as it first shows and at each place that the finger scrolls its lists to.
    void ExpectToFit(const std::string& screen) {
        // Longer than the second for which a result page ignores touches, as only buttons that can
        // be touched are checked for overlaps.
        RunFor(2.5);
        for (const glm::ivec2& size : SupportedSizes) {
            SCOPED_TRACE(fmt::format("{} at {}x{}", screen, size.x, size.y));
            Screen::SetSize(size.x, size.y);
            ExpectToFitAsScrolled();
            for (const ScrollView* list : Lists()) {
                // Less than a full view, so neighbouring positions share about a third of it and
                // no card is skipped.
                const float step = 0.7f * Widget::SpaceOf(list->Object())->ScreenBox().Size().y;
                // Ends when the list no longer moves; the limit of 50 keeps a list that never
                // comes to rest from hanging the test.
                for (int drag = 0; drag < 50 && Scroll(*list, step); ++drag) ExpectToFitAsScrolled();
                // Goes back to the top, so that the next size starts from there. The large
                // distance is cut to the longest drag that Scroll allows.
                while (Scroll(*list, -10.f * step)) {
                }
            }
        }
        Screen::SetSize(Screen::DefaultSize.x, Screen::DefaultSize.y);
    }

    static void ExpectToFitAsScrolled() {
        // Leaves out a strip along the bottom, 50 parts in 640 of the height: 75 pixels on a
        // screen 960 high, 80 on one of 1024.
        const Box free{{0.f, Screen::Size().y * 50.f / 640.f}, Screen::Size()};
        const auto shownInFreeArea = [&](const SceneObject& object) {
            const Box box = VisibleBoxOf(object);
            // With both corners inside, the whole box is. Something scrolled out of sight has an
            // empty box and passes.
            EXPECT_TRUE(box.IsEmpty() || (free.Contains(box.min) && free.Contains(box.max))) << object.Path();
            return box;
        };
        SceneObject& hud = UIHudHandler::Instance()->Object();
        for (const ScrollView* list : Lists()) shownInFreeArea(list->Object());
        for (const Label* label : hud.FindAllInChildren<Label>()) shownInFreeArea(label->Object());

        // The wallet is no button, but none may cover it, so it is the first box taken.
        std::vector<Box> taken{shownInFreeArea(*Shown("Wallet"))};
        for (const Button* button : Button::Touchable()) {
            // Leaves out buttons that do not belong to the HUD.
            if (!button->Object().IsWithin(hud)) continue;
            const Box box = shownInFreeArea(button->Object());
            // Comparing with those before it is enough to test each pair once.
            for (const Box& other : taken) EXPECT_TRUE(box.Intersection(other).IsEmpty()) << button->Object().Path();
            taken.push_back(box);
        }
        // The wallet alone makes one. With no button found, the checks above would have passed on
        // nothing.
        EXPECT_GT(taken.size(), 1u);
    }

    /// Nine more weapons and five more skins, of the first models, each for a price.
    static void AddSpareItems(const ContentCopy& content) {
        std::string items;
        std::vector<std::string> weapons;
        std::vector<std::string> skins;
        for (int i = 1; i <= 9; ++i) {
            weapons.push_back(fmt::format("WeaponSpare{}", i));
            // Doubled braces come out as single ones. The first line reads: ItemShopData
            // WeaponSpare1: {icon: SwordPortrait, modelPrefab: SwordWeapon, coinCost: 10}.
            items += fmt::format("ItemShopData {}: {{icon: SwordPortrait, modelPrefab: SwordWeapon, coinCost: {}}}\n",
                                 weapons.back(), 10 * i);
            // The last four rounds add weapons alone.
            if (i > 5) continue;
            skins.push_back(fmt::format("SkinSpare{}", i));
            items += fmt::format("ItemShopData {}: {{icon: KnightPortrait, modelPrefab: KnightSkin, coinCost: {}}}\n",
                                 skins.back(), 10 * i);
        }
        content.Write("shop/spares.yaml", items);
        // The shop shows what the scene's lists name, so defining the items is not enough. All of
        // this has to be written before the launch that reads it.
        content.AddToList("scenes/game.yaml", "allWeaponsList", weapons);
        content.AddToList("scenes/game.yaml", "allSkinsList", skins);
    }

    /// At its top, a list of more cards than it holds shows that it goes on: its edge cuts a card, of which a good part
    /// shows.
    static void ExpectACardCutByTheEdge(const std::vector<UIShopItem*>& cards) {
        const ScrollView& list = *cards.front()->Object().FindInParents<ScrollView>();
        // Back to the top, one drag after another, until the list stays where it is.
        while (Scroll(list, -1000.f)) {
        }
        const Box view = Widget::SpaceOf(list.Object())->ScreenBox();
        // The card must reach below the lower edge and show more than a fifth of its height above
        // it. With the edge at 100, a card from -50 to 150 shows 50 of its 200 and counts; one
        // that ends at 130 does not.
        EXPECT_TRUE(std::ranges::any_of(cards, [&](const UIShopItem* card) {
            const Box box = Widget::SpaceOf(card->Object())->ScreenBox();
            return box.min.y < view.min.y && box.max.y > view.min.y + 0.2f * box.Size().y;
        }));
    }

    /// Drags until the card is wholly in view, by a little more than it takes: a short drag would be a tap.
    static bool ScrollIntoView(const SceneObject& card) {
        const ScrollView& list = *card.FindInParents<ScrollView>();
        // Measures again after each drag, as the card has moved. A card that does not come wholly
        // into view within 20 drags gives false.
        for (int drag = 0; drag < 20; ++drag) {
            const Box view = Widget::SpaceOf(list.Object())->ScreenBox();
            const Box box = Widget::SpaceOf(card)->ScreenBox();
            const float margin = 0.1f * view.Size().y;
            // Below the view the distance is positive, so the content moves up. With a view from
            // 100 to 500 and a card whose lower edge is at 60, it is 40 plus the margin of 40, so
            // 80. A card too high up gives a negative distance in the same way.
            if (box.min.y < view.min.y)
                Scroll(list, view.min.y - box.min.y + margin);
            else if (box.max.y > view.max.y)
                Scroll(list, view.max.y - box.max.y - margin);
            else
                return true;
        }
        return false;
    }
};

TEST_F(ScreenFitTest, NoButtonOverlapsAnotherAndNothingLeavesTheScreenOrEntersTheBannersStrip) {
    // Without ads to fill, SkipLevel further down leads to the popup that says so, which is one of
    // the screens to check.
    Launch(PanLevel, 1000, "{ads: {fill: false}, remoteConfig: {}}");
    // The order is a walk through the menu: each button must be within reach on the screen that
    // the one before it led to.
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
    // Winning this level offers an item first, so that page is checked and dismissed before the
    // won page appears. The 20 coins bring up the wheel.
    Finish(true, 20);
    ExpectToFit("Item");
    Press("IgnoreItem");
    ExpectToFit("Won");
}

TEST_F(ScreenFitTest, OnTheMenuOfEveryLevelTheHeroStandsClearOfItsLabelsAndButtonsAtEverySize) {
    // A session has to run before the list of levels can be loaded; the loop therefore does not
    // launch level 1 again.
    Launch(1);
    const auto levels = std::ssize(Content::Load<AllLevelsData>("Campaign").AllLevels());
    for (int level = 1; level <= levels; ++level) {
        if (level > 1) Launch(level);
        RunFor(1);
        for (const glm::ivec2& size : SupportedSizes) {
            SCOPED_TRACE(fmt::format("level {} at {}x{}", level, size.x, size.y));
            Screen::SetSize(size.x, size.y);
            RunFor(1.5);  // The camera takes him in anew.
            // His figure, a metre wide and as tall as he stands with his helmet.
            const Camera& camera = *Camera::Main();
            const Vec3 at = Hero().Object().Position();
            const Vec2 feet(camera.WorldToScreenPoint(at));
            const Vec2 head(camera.WorldToScreenPoint(at + Vec3(0.f, 2.1f, 0.f)));
            // Half a metre to the camera's right, measured in pixels on the screen, so the width
            // shrinks and grows with his distance.
            const float halfWidth =
                glm::distance(feet, Vec2(camera.WorldToScreenPoint(at + camera.Object().Right() * 0.5f)));
            const Box hero{glm::min(feet, head) - Vec2(halfWidth, 0.f), glm::max(feet, head) + Vec2(halfWidth, 0.f)};
            // If he stood outside the picture, nothing could overlap him and the checks below
            // would mean nothing.
            ASSERT_TRUE(Box({0.f, 0.f}, Screen::Size()).Contains(hero.Center()));
            std::vector<const SceneObject*> parts{Shown("Wallet")};
            std::ranges::copy(Shown("Menu")->Children(), std::back_inserter(parts));
            for (const SceneObject* part : parts) {
                // Parts that are switched off or take up no space on the screen cannot cover him.
                const auto space = part->ActiveSelf() ? Widget::SpaceOf(*part) : std::nullopt;
                if (!space) continue;
                EXPECT_TRUE(space->ScreenBox().Intersection(hero).IsEmpty()) << part->Path();
            }
        }
        Screen::SetSize(Screen::DefaultSize.x, Screen::DefaultSize.y);
    }
}

TEST_F(ScreenFitTest, AShopOfManyMoreItemsFitsShowsThatItGoesOnAndTheFingerScrollsToEachOfThemAtEverySize) {
    // Lives until the end of the test, because the game reads its content from this folder.
    const ContentCopy content;
    AddSpareItems(content);
    contentFolder = content.Path();
    Launch(30, 100000, "{ads: {fill: false}, remoteConfig: {}}");

    // Each row carries the getter of its list, called below on the running game, so the number of
    // cards can be compared with the number of items.
    for (const auto& [button, page, items] : {std::tuple{"OpenShop", "Skins", &GameManager::SkinsList},
                                              {"ToWeapons", "Weapons", &GameManager::WeaponsList}}) {
        Press(button);
        ExpectToFit(page);
        const auto cards = Shown(fmt::format("{}/Entries", page))->FindAllInChildren<UIShopItem>();
        EXPECT_EQ(cards.size(), (Game().*items)().size());
        for (const glm::ivec2& size : SupportedSizes) {
            SCOPED_TRACE(fmt::format("{} at {}x{}", page, size.x, size.y));
            Screen::SetSize(size.x, size.y);
            // Comes before the purchases and scrolls to the top by itself, wherever the size
            // before left the list.
            ExpectACardCutByTheEdge(cards);
            for (const UIShopItem* card : cards) {
                ASSERT_TRUE(ScrollIntoView(card->Object())) << card->Id();
                // What was bought at an earlier size stays bought, so later rounds mainly test the
                // scrolling. Items that a video unlocks are passed over, since no ad is to be had
                // here.
                if (card->IsBought() || card->Data().IsAdUnlocked()) continue;
                const Button& buy = *card->Object().FindAllInChildren<Button>().front();
                EXPECT_TRUE(buy.CanBeTouched()) << card->Id();
                Touches::Tap(buy);
                RunFor(0.3);
                EXPECT_TRUE(card->IsBought()) << card->Id();
            }
        }
        Screen::SetSize(Screen::DefaultSize.x, Screen::DefaultSize.y);
    }
}

TEST_F(ScreenFitTest, TheSkilledPlayerShopsToTheEndOfALongListByDragsOnItAndEachPlaceItComesToIsPictured) {
    const ContentCopy content;
    AddSpareItems(content);
    contentFolder = content.Path();
    const TemporaryFolder shots;
    // Set before the launch, so that the pictures of the whole run land in a folder that goes away
    // with the test.
    shotsFolder = shots.Path();
    Launch(30, 100000, "{ads: {fill: false}, remoteConfig: {}}");
    PlayMatch();
    // A bought item is stored as 1 under its own name. These include the last spares of both
    // lists, which take scrolling to reach.
    for (const auto& item : {"SkinSpare5", "WeaponSpare9", "WeaponSpare8", "SkinKing", "WeaponMaul"})
        EXPECT_EQ(Preferences::GetInt(item), 1) << item;

    // Each list was left at its top and at its end, at least, so that no card is missing from the pictures.
    std::map<std::string, int> pictures;
    // Counts the files by the page that their name mentions; each comparison adds 1 or 0.
    for (const auto& file : std::filesystem::directory_iterator(shots.Path())) {
        const std::string name = file.path().filename().string();
        for (const std::string_view page : {"shop-skins", "shop-weapons"})
            pictures[std::string(page)] += name.find(page) != std::string::npos;
    }
    EXPECT_GE(pictures["shop-skins"], 2);
    EXPECT_GE(pictures["shop-weapons"], 2);
}

}  // namespace
}  // namespace Tarnwick::Playtest
