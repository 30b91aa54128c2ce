/*
 * Runs test panels by raising an event with a short-lived Gui, on which listeners declare their
 * buttons and labels. Drawing passes a painter and a visitor that reports no click; hit tests,
 * clicks and FindButton pass no painter and learn the boxes through the visitor. A click also
 * depends on the position stored by the press before it.
 */
#include "engine/ui/Gui.h"

#include "engine/input/Input.h"
#include "engine/runtime/Module.h"
#include "engine/ui/layout/Canvas.h"
#include "engine/ui/painting/TextPainting.h"
#include "engine/ui/touch/IPointerHandler.h"

namespace Engine {

/// Turns drawing and touches into passes. Its unit is one pixel.
class GuiCanvas final : public Canvas, public IPointerHandler {
public:
    using Visitor = std::function<bool(const Box&, std::string_view)>;

    static GuiCanvas& Get();

    void Run(Painter* painter, Visitor visit) const {
        Gui gui;
        gui._painter = painter;
        gui._visit = std::move(visit);
        pass.Raise(gui);
    }

    Event<Gui&> pass;

private:
    void Draw(Painter& painter) const override {
        Painter fromCorner = painter;
        // Puts the origin at the lower left corner, so that boxes are drawn in the coordinates in
        // which touches are tested.
        fromCorner.Translate(painter.Bounds().min);
        Run(&fromCorner, [](const Box&, std::string_view) { return false; });
    }

    bool TakesTouchAt(Vec2 position) const override {
        bool hit = false;
        // Labels never reach the visitor, so they take no touches.
        Run(nullptr, [&](const Box& box, std::string_view) {
            hit |= box.Contains(position);
            return false;
        });
        return hit;
    }

    void OnPointerDown(Vec2 position) override { _pressPosition = position; }

    void OnPointerClick(Vec2 position) override {
        bool taken = false;
        Run(nullptr, [&](const Box& box, std::string_view) {
            // Press and release must both lie in the box. The exchange comes last, so only a
            // button that was hit uses up the click, and where two overlap the first one declared
            // gets it.
            return box.Contains(position) && box.Contains(_pressPosition) && !std::exchange(taken, true);
        });
    }

    Vec2 _pressPosition{0.f};
};

namespace {

constexpr Color ButtonColor = Color::FromHex(0x3a4560, 0.92f);
constexpr float TextPerScreenWidth = 1.f / 30.f;

struct GuiModule final : Module {
    Ref<GuiCanvas> canvas;
};

Box FromBottom(Gui::Area area) {
    // On a screen 1000 pixels high, an area with y 0 and height 40 spans 960 to 1000.
    const float top = GuiCanvas::Get().Size().y - area.y;
    return {{area.x, top - area.height}, {area.x + area.width, top}};
}

TextFormat FormatOn(const Painter& painter) {
    return {.fontSize = std::max(painter.Space().size.x * TextPerScreenWidth, 1.f), .wrap = true};
}

}  // namespace

GuiCanvas& GuiCanvas::Get() {
    Ref<GuiCanvas>& canvas = ModuleOf<GuiModule>().canvas;
    if (!canvas) {
        SceneObject& object = SceneObject::Create("Gui");
        object.SurviveSceneLoads();
        canvas = object.Add<GuiCanvas>();
        canvas->SetSortOrder(Gui::SortOrder);
        // Makes the unit one pixel, which the areas rely on.
        canvas->SetReferenceSize(Vec2(0.f));
    }
    return *canvas;
}

Event<Gui&>& Gui::Pass() {
    return GuiCanvas::Get().pass;
}

std::optional<Vec2> Gui::FindButton(std::string_view label) {
    std::optional<Vec2> found;
    GuiCanvas::Get().Run(nullptr, [&](const Box& box, std::string_view other) {
        // The pass goes on after a match, so the last button with that label wins.
        if (other == label) found = box.Center();
        return false;
    });
    return found;
}

bool Gui::Button(Area area, std::string_view label) {
    const Box box = FromBottom(area);
    if (_painter) {
        const Finger& finger = Input::GetFinger();
        const Color color = finger.isDown && box.Contains(finger.position) ? Shaded(ButtonColor, 0.5f) : ButtonColor;
        _painter->RoundedBox(box.Inset(2.f), 8.f, color, Shaded(color, 0.2f));
        PaintText(*_painter, label, box.Inset(8.f), FormatOn(*_painter));
    }
    // Runs in drawing passes too, where the visitor answers false.
    return _visit(box, label);
}

void Gui::Label(Area area, std::string_view text) {
    if (_painter) PaintText(*_painter, text, FromBottom(area), FormatOn(*_painter));
}

}  // namespace Engine
