#pragma once

#include "engine/input/Input.h"
#include "engine/ui/Gui.h"
#include "sdk/Sdk.h"

namespace Karvo {

enum class ScreenCorner { TopLeft = 0, BottomLeft = 1, TopRight = 2, BottomRight = 3, None = 4 };

/// A hidden panel of buttons for testers. One unbroken swipe through the screen's corners, in the order of `Sequence`,
/// shows or hides it. There is at most one.
class TesterGUI final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<TesterGUI>& type);
    static inline Engine::Ref<TesterGUI> Instance;

    void ShowTesterGUI();
    void HideTesterGUI() { Hidden = true; }
    static void RecalculateScreenSize();
    void RecalculateScreen();

    bool EnableGUI = true;
    /// The codes TL, TR, BL and BR, joined by semicolons. Read in the first frame.
    std::string Sequence = "TL;TR;BR;BL;TL";
    /// The fraction of the screen's width and height that counts as a corner.
    float CornerSize = 0.2f;
    bool Hidden = true;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override { HideTesterGUI(); }

    void ReadSequence();
    Engine::Routine MeasureScreenLater();
    ScreenCorner CornerAt(Engine::Vec2 position) const;
    void OnTouch(Engine::TouchPhase phase, Engine::Vec2 position);
    void ResetTracking();
    void SetUpEventLogging();
    void Draw(Engine::Gui& gui);

    std::vector<ScreenCorner> sequenceArray;
    std::vector<ScreenCorner> inputSequence;
    ScreenCorner lastCorner = ScreenCorner::None;
    /// The screen as last seen, and as the corners know it. A window has no orientation, so its size stands for that.
    Engine::Vec2 seenSize{0.f};
    Engine::Vec2 measuredSize{0.f};
    bool initialized = false;
};

}  // namespace Karvo
