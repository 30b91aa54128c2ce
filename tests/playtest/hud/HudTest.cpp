/*
 * Turns a path of names into an object on the screen and builds the reading and tapping helpers on
 * that one search. Nothing is remembered between calls: each walks the canvases again, so a page
 * that has changed in the meantime is seen as it is now.
 */
#include "tests/playtest/hud/HudTest.h"

#include "engine/core/Text.h"
#include "engine/input/Input.h"
#include "engine/ui/layout/Canvas.h"
#include "engine/ui/widgets/Label.h"
#include "game/enemies/EnemyBehaviour.h"

namespace Tarnwick::Playtest {
namespace {

// Searches depth first and uses up the names in order, letting objects in between go unnamed:
// "Health/BuyWithCoins" also finds a button inside a panel inside Health. An inactive object hides
// all that is below it. The first match wins, and names must not be empty.
SceneObject* FindActive(SceneObject& object, std::span<const std::string_view> names) {
    if (!object.ActiveSelf()) return nullptr;
    if (object.Name() == names.front()) names = names.subspan(1);
    if (names.empty()) return &object;
    for (SceneObject* child : object.Children()) {
        if (SceneObject* found = FindActive(*child, names)) return found;
    }
    return nullptr;
}

}  // namespace

void HudTest::Launch(int level, int coins, std::string_view deviceProfile) {
    Boot(level, deviceProfile);
    Wallet().SetCoins(coins, true);
    // Writes the coins out, so that they are what DropUnsavedPreferences falls back to.
    Preferences::Flush();
}

void HudTest::Finish(bool won, int matchCoins) {
    // After a retry or a replay the match is already under way and there is no Play to press.
    if (ActiveUI() == UIType::Menu) Press("Play");
    RunUntil([] { return Match().IsMatchGoing(); });
    // Without the enemies that have come so far, whose coins would count too.
    for (EnemyBehaviour* enemy : Scene::FindAll<EnemyBehaviour>()) enemy->Object().Destroy();
    session->RunFrame();
    Wallet().AddCoins(matchCoins, false);
    Match().EndMatch(won);
}

SceneObject* HudTest::Shown(std::string_view path) {
    for (const Canvas* canvas : Canvas::All()) {
        if (SceneObject* found = FindActive(canvas->Object(), Split(path, '/'))) return found;
    }
    return nullptr;
}

std::string HudTest::TextOf(std::string_view path) {
    const SceneObject* object = Shown(path);
    // Gives a readable text in place of a crash, so a comparison fails with a message that says
    // why.
    return object ? object->Get<Label>().Text() : "(not shown)";
}

bool HudTest::CanTap(std::string_view path) {
    const SceneObject* object = Shown(path);
    return object && object->Get<Button>().CanBeTouched();
}

void HudTest::Press(std::string_view path) {
    SCOPED_TRACE(path);
    RunUntil([path] { return CanTap(path); });
    // Looked up anew after the wait; CanTap has just held, so the object and its button are there.
    Input::Tap(Shown(path)->Get<Button>().ScreenPosition());
    RunFor(0.5);
}

void HudTest::WatchVideoFor(std::string_view path) {
    Press(path);
    WatchAd();
    RunFor(3);  // For the next one to load.
}

}  // namespace Tarnwick::Playtest
