/*
 * Reads a secret swipe and toggles a panel of test buttons for the SDK. OnStart turns the text of
 * Sequence into corners, and OnTouch collects the corners a finger passes and compares the two
 * lists. The corners depend on measuredSize, which OnUpdate has measured again when the screen
 * changes. Drawing and touch handling both stop while EnableGUI is false.
 */
#include "sdk/testing/TesterGUI.h"

#include <regex>

#include "engine/core/Text.h"
#include "framework/Core.h"
#include "platform/java/JavaClass.h"
#include "platform/sdks/MediationSdk.h"
#include "privacy/remoteconfig/IFirebaseRemoteConfigService.h"
#include "sdk/KARVO.h"
#include "sdk/testing/ScreenArea.h"

namespace Karvo {

using namespace Nembril;

namespace {

// Expects upper case, as Normalised leaves it. An unknown code gives None, which OnTouch does not
// record, so a sequence holding it could not be entered.
ScreenCorner CornerNamed(std::string_view code) {
    using enum ScreenCorner;
    static constexpr std::pair<std::string_view, ScreenCorner> Codes[] = {
        {"TL", TopLeft}, {"BL", BottomLeft}, {"TR", TopRight}, {"BR", BottomRight}};
    const auto* found = std::ranges::find(Codes, code, &std::pair<std::string_view, ScreenCorner>::first);
    return found == std::end(Codes) ? None : found->second;
}

/// Upper case, each code ended by a separator, and the other names of the corners replaced by their codes.
std::string Normalised(std::string sequence) {
    // Gives each code the same three-character form that ReadSequence matches. For example,
    // "tl;ur" becomes "tl;ur;", then "TL;UR;" and at last "TL;TR;".
    if (!sequence.ends_with(';')) sequence += ';';
    std::ranges::transform(sequence, sequence.begin(), [](unsigned char c) { return std::toupper(c); });
    for (const auto& [name, code] : {std::pair{"UL", "TL"}, {"DL", "BL"}, {"DR", "BR"}, {"UR", "TR"}}) {
        // The search goes on behind the two letters just replaced.
        for (std::size_t at = sequence.find(name); at != std::string::npos; at = sequence.find(name, at + 2)) {
            sequence.replace(at, 2, code);
        }
    }
    return sequence;
}

// Hands a new Java exception to the main thread's uncaught exception handler, as if it had escaped
// there. Nothing is thrown on the C++ side.
void CrashOnPurpose() {
    using namespace ::Platform;
    const JavaObject exception = JavaClass("java.lang.Exception").New("This is a test crash, ignore.");
    const auto thread =
        JavaClass("android.os.Looper").CallStatic<JavaObject>("getMainLooper").Call<JavaObject>("getThread");
    thread.Call<JavaObject>("getUncaughtExceptionHandler").Call("uncaughtException", thread, exception);
}

}  // namespace

void TesterGUI::Describe(TypeBuilder<TesterGUI>& type) {
    type.Field("EnableGUI", &TesterGUI::EnableGUI)
        .Field("Sequence", &TesterGUI::Sequence)
        .Field("CornerSize", &TesterGUI::CornerSize)
        .Field("Hidden", &TesterGUI::Hidden);
}

void TesterGUI::OnCreate() {
    // A second copy, such as one from a scene loaded again, removes its own object and leaves
    // Instance with the first.
    if (Instance) return Object().Destroy();
    Instance = this;
    // Without this the first update would compare the screen with a zero size and take it for a
    // change.
    seenSize = Screen::Size();
    Object().SurviveSceneLoads();
}

void TesterGUI::OnEnable() {
    ListenWhileEnabled(Input::Touched(), &TesterGUI::OnTouch);
    ListenWhileEnabled(Gui::Pass(), &TesterGUI::Draw);
}

void TesterGUI::OnStart() {
    ReadSequence();
    measuredSize = Screen::Size();
}

void TesterGUI::OnUpdate() {
    // The size is not noted while EnableGUI is false, so a change made meanwhile is found at the
    // first update after it is switched on.
    if (EnableGUI && std::exchange(seenSize, Screen::Size()) != Screen::Size()) RecalculateScreen();
}

void TesterGUI::ShowTesterGUI() {
    Hidden = false;
    // The subscriptions are made at the first showing and outlast hiding. Making them again would
    // log each event twice.
    if (!std::exchange(initialized, true)) SetUpEventLogging();
}

void TesterGUI::RecalculateScreenSize() {
    if (Instance) Instance->RecalculateScreen();
}

void TesterGUI::RecalculateScreen() {
    StartRoutine(MeasureScreenLater());
}

// The corners keep the old size until two frames have ended. Storing seenSize as well stops
// OnUpdate from taking the same size for another change.
Routine TesterGUI::MeasureScreenLater() {
    co_await EndOfFrame();
    co_await EndOfFrame();
    measuredSize = seenSize = Screen::Size();
}

void TesterGUI::ReadSequence() {
    std::string codes = Normalised(Sequence);
    static const std::regex Corners("(TL;|TR;|BL;|BR;)+");
    std::smatch match;
    // Finds the first run of valid codes, wherever it stands. An empty Sequence has become ";" by
    // now and has none. After either error sequenceArray stays empty, which makes OnTouch ignore
    // all touches.
    if (!std::regex_search(codes, match, Corners)) {
        return EngineLog::Error("Sequence is empty! You must enter a sequence!");
    }
    // Only a run as long as the whole text shows that nothing else is in it. "TL;XX;TR;" matches 3
    // of its 9 characters and is refused.
    if (match.length() != std::ssize(codes)) {
        return EngineLog::Error("Sequence is invalid. Not possible to unlock screen with this sequence.");
    }
    // Drops the last separator, so that no empty piece follows the final code.
    codes.pop_back();
    for (const std::string_view code : Split(codes, ';')) sequenceArray.push_back(CornerNamed(code));
}

// Here y grows upwards, so high.y means the top. On a screen of 1000 by 2000 with a CornerSize of
// 0.2, the point (100, 1900) has x up to 200 and y from 1600, which is TopLeft. If the areas
// overlap, left wins over right and top over bottom.
ScreenCorner TesterGUI::CornerAt(Vec2 position) const {
    const auto low = glm::lessThanEqual(position, measuredSize * CornerSize);
    const auto high = glm::greaterThanEqual(position, measuredSize * (1.f - CornerSize));
    if (low.x && high.y) return ScreenCorner::TopLeft;
    if (low.x && low.y) return ScreenCorner::BottomLeft;
    if (high.x && high.y) return ScreenCorner::TopRight;
    return high.x && low.y ? ScreenCorner::BottomRight : ScreenCorner::None;
}

void TesterGUI::OnTouch(TouchPhase phase, Vec2 position) {
    if (!EnableGUI || phase == TouchPhase::Ended || sequenceArray.empty()) return;
    // A new touch starts afresh, which is why the corners must come in one swipe.
    if (phase == TouchPhase::Began) ResetTracking();
    const ScreenCorner corner = CornerAt(position);
    // A finger that stays in a corner counts once. None is stored too, so leaving a corner and
    // coming back to it counts again.
    if (std::exchange(lastCorner, corner) == corner || corner == ScreenCorner::None) return;

    inputSequence.push_back(corner);
    // Keeps only the latest corners, as many as the sequence has, so wrong ones at the start of a
    // swipe do no harm. With the default five, BL, TL, TR, BR, BL, TL drops the first BL and
    // matches.
    if (inputSequence.size() > sequenceArray.size()) inputSequence.erase(inputSequence.begin());
    if (inputSequence != sequenceArray) return;
    // Empties the list, so that further movement in the last corner does not toggle the panel back
    // at once.
    ResetTracking();
    Hidden ? ShowTesterGUI() : HideTesterGUI();
}

void TesterGUI::ResetTracking() {
    inputSequence.clear();
    lastCorner = ScreenCorner::None;
}

void TesterGUI::SetUpEventLogging() {
    const std::pair<Event<>&, const char*> logged[] = {
        {KARVO::VideoSuccessEvent, "VideoSuccessEvent"},
        {KARVO::VideoFailEvent, "VideoFailEvent"},
        {KARVO::VideoCancelEvent, "VideoCancelEvent"},
        {KARVO::VideoDisplayEvent, "VideoDisplayEvent"},
        {KARVO::VideoClickEvent, "VideoClickEvent"},
        {KARVO::InterstitialCloseEvent, "InterstitialCloseEvent"},
        {KARVO::InterstitialDisplayEvent, "InterstitialDisplayEvent"},
        {KARVO::InterstitialClickEvent, "InterstitialClickEvent"},
        {KARVO::InterstitialFailEvent, "InterstitialFailEvent"},
        {KARVO::BannerDisplayEvent, "BannerDisplayEvent"},
        {KARVO::LoginInGCSuccessfullEvent, "LoginInGCSuccessfullEvent event"},
        {KARVO::LoginInGCFailEvent, "LoginInGCFailEvent event"},
    };
    // The handlers outlive this local array. They copy only the pointer to the name, a string
    // literal, which stays valid.
    for (const auto& [event, name] : logged)
        event.Subscribe(this, [name] { EngineLog::Info("TestKARVO :: {}", name); });
}

void TesterGUI::Draw(Gui& gui) {
    if (!EnableGUI || Hidden) return;
    // Each button takes a fifth of the width and a tenth of the height, so five fill a row.
    const auto button = [&](float x, float y, const char* label) {
        return gui.Button(ScreenArea(x, y, 0.2f, 0.1f), label);
    };
    if (button(0.f, 0.f, "Show Video")) KARVO::ShowRewarded("DefaultRewardedVideo");
    if (button(0.2f, 0.f, "Show Interstitial")) KARVO::ShowInterstitial("DefaultRewardedVideo");
    if (button(0.4f, 0.f, "Show Banner")) KARVO::ShowBanner();
    if (button(0.6f, 0.f, "Hide Banner")) KARVO::HideBanner();
    if (button(0.8f, 0.f, "Exit Tester Mode")) HideTesterGUI();
    if (button(0.f, 0.1f, "Firebase Log Event"))
        KARVO::SendEvent("testEvent", {{"keyA", 1.f}, {"keyB", "val2"}, {"keyC", 15}});
    if (button(0.2f, 0.1f, "Firebase Fetch RemoteConfig")) {
        if (auto remote = Core::GetService<IFirebaseRemoteConfigService>()) remote->FetchRemoteConfig();
    }
    if (button(0.4f, 0.1f, "Firebase Set Custom")) KARVO::CrashlyticsSetCustomKey("TestKey", "StringValue");
    if (button(0.6f, 0.1f, "Firebase Crashlytics SetUser Id")) KARVO::CrashlyticsSetUserId("testid");
    if (button(0.8f, 0.1f, "CRASH TEST")) CrashOnPurpose();
    if (button(0.f, 0.2f, "Applovin Debugger")) ::Platform::MediationSdk::Current()->ShowDebugger();
}

}  // namespace Karvo
