/*
 * Takes a screenshot once what is on show has stayed the same for a while. At each `Update` the
 * screen's name and the scroll position are compared with the last ones, and a change sets a new
 * due time. When that passes, the picture is requested and the due time cleared, except during a
 * match, where it moves on by the play interval.
 */
#include "tools/playtest/Photographer.h"

#include "engine/core/Files.h"
#include "engine/rendering/Graphics.h"
#include "engine/ui/widgets/ScrollView.h"
#include "game/hud/UIHudHandler.h"
#include "game/levels/LevelManager.h"
#include "game/match/MatchManager.h"
#include "tools/playtest/Touches.h"

namespace Tarnwick::Playtest {
namespace {

constexpr double SettlingTime = 1.2;
constexpr double PlayInterval = 10;
constexpr std::string_view Loading = "loading";
constexpr std::string_view Match = "match";

/// Empty between screens.
std::string_view CurrentScreen() {
    const auto hud = UIHudHandler::Instance();
    if (!hud) return Loading;
    // Tested before the screens below, so whatever halts time is named instead of the screen it
    // covers.
    if (Time::Scale() == 0.f) return Touches::FindButton("Accept") ? "privacy" : "ad";
    if (hud->ActiveUI() == UIHudHandler::UIType::Skills) return "skills";
    // A screen is known by a button that only it has; those that lie on top come first.
    constexpr std::pair<std::string_view, std::string_view> telltales[] = {
        {"Ok", "no-video"},          {"TakeItem", "item"}, {"Continue", "item-taken"},
        {"NextLevel", "won"},        {"Retry", "lost"},    {"ToSkins", "shop-weapons"},
        {"ToWeapons", "shop-skins"}, {"Play", "menu"},     {"Sounds", "settings"},
    };
    // The first button found decides, so the order of the table matters. A match is reported only
    // when none of them is there.
    for (const auto& [button, screen] : telltales) {
        if (Touches::FindButton(button)) return screen;
    }
    return MatchManager::Instance()->IsMatchGoing() ? Match : "";
}

/// How far the screen's list has been scrolled, so that each place the finger leaves it at gets a picture of its own.
float ListScrolled() {
    const auto hud = UIHudHandler::Instance();
    if (!hud) return 0.f;
    for (const ScrollView* list : hud->Object().FindAllInChildren<ScrollView>()) {
        if (list->CanScroll()) return list->Shift(Widget::SpaceOf(list->Object())->size);
    }
    return 0.f;
}

}  // namespace

Photographer::Photographer(std::filesystem::path folder) : _folder(std::move(folder)) {
    std::filesystem::create_directories(_folder);
}

void Photographer::Update() {
    const std::string_view screen = CurrentScreen();
    const float scrolled = ListScrolled();
    // Compared exactly: as long as a list is still gliding, each frame puts the picture off again.
    if (screen != _screen || scrolled != _scrolled) {
        _screen = screen;
        _scrolled = scrolled;
        // A loading screen may be gone before it could settle, so it is taken almost at once.
        _due = Time::RealNow() + (screen == Loading ? 0.02 : SettlingTime);
    }
    if (screen.empty() || !_due || Time::RealNow() < *_due) return;
    // Counted from the due time and not from now, so late frames do not add up: pictures fall due
    // 1.2, 11.2 and 21.2 seconds after the match comes up.
    _due = screen == Match ? std::optional(*_due + PlayInterval) : std::nullopt;

    const auto levels = LevelManager::Instance();
    // Gives names such as `007-level3-won.png`, or `001-loading.png` while there is no level
    // manager.
    const auto file = _folder / fmt::format("{:03}-{}{}.png", ++_count,
                                            levels ? fmt::format("level{}-", levels->LevelNumber()) : "", screen);
    // The path is captured by value, because the picture may arrive after this method has
    // returned. A failed write is logged and play goes on.
    Graphics::RequestScreenshot([file](const Texture& picture) {
        if (const auto error = WriteFileAtomically(file, picture.EncodePng())) {
            EngineLog::Error("Cannot write {}: {}", file.string(), error.message());
        }
    });
}

}  // namespace Tarnwick::Playtest
