/*
 * Draws the enabled canvases in the phase before drawing, and works out where their roots lie on
 * the screen. Canvases join a module's list when enabled and leave it when disabled. For each
 * frame the list is sorted, each canvas gives its root space, and DrawTree descends through its
 * objects. A canvas that gives no root space is skipped.
 */
#include "engine/ui/layout/Canvas.h"

#include "engine/cameras/Camera.h"
#include "engine/core/EngineLog.h"
#include "engine/rendering/Graphics.h"
#include "engine/ui/painting/Painter.h"

namespace Engine {
namespace {

// The painter is taken by value, so what modifiers do to it reaches the object's descendants but
// not its siblings.
void DrawTree(const SceneObject& object, Painter painter) {
    const Widget* widget = nullptr;
    for (const auto& component : object.Components()) {
        if (!component->Enabled()) continue;
        if (const auto* modifier = dynamic_cast<const IDrawModifier*>(component.get())) modifier->Modify(painter);
        // Only the first enabled widget is drawn, and after the loop, so that modifiers listed
        // behind it still affect it.
        if (!widget) widget = dynamic_cast<const Widget*>(component.get());
    }
    if (!painter.IsVisible()) return;
    if (widget) widget->Draw(painter);

    for (const SceneObject* child : object.Children()) {
        // A canvas further down has its own root space and its own place in the sorted list, so it
        // is not drawn as a child.
        if (!child->ActiveSelf() || child->Find<Canvas>()) continue;
        Painter inner = painter;
        inner.MoveTo(Widget::SpaceOf(*child, painter.Space()));
        DrawTree(*child, inner);
    }
}

/// Knows the enabled canvases, and draws them in the frames that will be seen.
struct Canvases final : Module {
    void Run(Phase phase) override {
        if (phase != Phase::BeforeDraw || !Graphics::IsDrawingFrame()) return;
        std::multimap<std::pair<int, float>, Ref<Canvas>> sorted;
        // Negating the depth puts the farther canvas first: depths 100 and 25 sort as -100 and
        // -25. Equal keys keep the order in which the canvases were enabled.
        for (Canvas* canvas : enabled) sorted.emplace(std::pair(canvas->SortOrder(), -canvas->Depth()), canvas);
        for (const auto& [order, canvas] : sorted) {
            EngineLog::Guard("Canvas", [&] {
                if (const auto space = canvas->RootSpace())
                    DrawTree(canvas->Object(), {*space, canvas->PixelsPerUnit()});
            });
        }
    }

    std::vector<Canvas*> enabled;
};

/// How far outside the screen, in canvas units, a world canvas may stand and still reach into it.
constexpr float WorldCanvasReach = 200.f;

}  // namespace

void Canvas::Describe(TypeBuilder<Canvas>& type) {
    type.Base<Widget>().Field("sortOrder", &Canvas::_sortOrder).Field("referenceSize", &Canvas::_referenceSize);
}

const std::vector<Canvas*>& Canvas::All() {
    return ModuleOf<Canvases>().enabled;
}

float Canvas::PixelsPerUnit() const {
    if (_referenceSize.x <= 0.f || _referenceSize.y <= 0.f) return 1.f;
    // With a reference of 540 by 960, a screen of 1080 by 2400 gives 2, as the width is the
    // tighter limit.
    return Fitted(_referenceSize, Screen::Size()).x / _referenceSize.x;
}

std::optional<WidgetSpace> Canvas::RootSpace() const {
    const float scale = PixelsPerUnit();
    return WidgetSpace{Screen::Size() * 0.5f, glm::mat2(scale), Screen::Size() / scale};
}

void Canvas::OnEnable() {
    ModuleOf<Canvases>().enabled.push_back(this);
}

void Canvas::OnDisable() {
    std::erase(ModuleOf<Canvases>().enabled, this);
}

void WorldCanvas::Describe(TypeBuilder<WorldCanvas>& type) {
    type.Base<Canvas>();
}

std::optional<WidgetSpace> WorldCanvas::RootSpace() const {
    const Camera* camera = Camera::Main();
    if (!camera) return std::nullopt;
    const Vec3 point = camera->WorldToScreenPoint(Object().Position());
    // The negative inset enlarges the screen's box: at 2 pixels per unit it reaches 400 pixels
    // beyond each edge.
    const Box near = Box{Vec2(0.f), Screen::Size()}.Inset(-WorldCanvasReach * PixelsPerUnit());
    if (point.z <= 0.f || !near.Contains(point)) return std::nullopt;

    // It shrinks away with what it stands on, but a large model does not make it large.
    const float inherited = Object().Parent() ? std::min(std::abs(Object().Parent()->WorldScale().y), 1.f) : 1.f;
    // A parent scale of 0.5 halves the sign, while one of 3 counts as 1.
    const float scale = PixelsPerUnit() * Object().LocalScale().x * inherited;
    // Rounding keeps the centre on whole pixels. The root has no size, so widgets directly below
    // it need positive sizes of their own to cover anything.
    return WidgetSpace{glm::round(Vec2(point) + _shift), glm::mat2(scale), Vec2(0.f)};
}

float WorldCanvas::Depth() const {
    const Camera* camera = Camera::Main();
    return camera ? SquaredDistance(camera->Object().Position(), Object().Position()) : 0.f;
}

}  // namespace Engine
