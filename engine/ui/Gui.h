#pragma once

#include <string_view>

#include "engine/core/Event.h"
#include "engine/ui/layout/WidgetSpace.h"

namespace Engine {

class Painter;

/// Immediate-mode buttons and labels, for test panels. A listener declares them anew in every pass: one for each
/// picture that is drawn, and a few for each touch, so they also work without graphics.
///
///     ListenWhileEnabled(Gui::Pass(), [this](Gui& gui) {
///         if (gui.Button({0, 0, 120, 40}, "Reset")) Reset();
///     });
class Gui {
public:
    /// In pixels from the screen's top left.
    struct Area {
        float x, y, width, height;
    };

    /// The sort order of the canvas that they lie on.
    static constexpr int SortOrder = 500;

    static Event<Gui&>& Pass();
    /// The centre of the button with that label, as a position for the finger; none when there is no such button now.
    static std::optional<Vec2> FindButton(std::string_view label);

    /// True once for each click.
    bool Button(Area area, std::string_view label);
    void Label(Area area, std::string_view text);

private:
    friend class GuiCanvas;

    Painter* _painter = nullptr;
    /// Sees each button, and says whether it has been clicked.
    std::function<bool(const Box&, std::string_view)> _visit;
};

}  // namespace Engine
