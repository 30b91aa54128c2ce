#include "engine/ui/widgets/ScrollView.h"

#include "engine/ui/layout/GridLayout.h"
#include "engine/ui/painting/Painter.h"

namespace Engine {

float ScrollView::Shift(Vec2 area) const {
    return std::min(_scrolled, Overflow(area));
}

bool ScrollView::CanScroll() const {
    const auto space = Widget::SpaceOf(Object());
    return space && Overflow(space->size) > 0.f;
}

void ScrollView::OnPointerDown(Vec2 position) {
    _fingerY = position.y;
}

void ScrollView::OnDrag(Vec2 position) {
    const WidgetSpace space = Widget::SpaceOf(Object()).value_or(WidgetSpace());
    const float moved = (position.y - std::exchange(_fingerY, position.y)) / glm::length(space.axes[1]);
    if (std::isfinite(moved)) _scrolled = std::clamp(Shift(space.size) + moved, 0.f, Overflow(space.size));
}

void ScrollView::Modify(Painter& painter) const {
    if (Overflow(painter.Space().size) > 0.f) painter.Clip(painter.Bounds());
}

float ScrollView::Overflow(Vec2 area) const {
    const auto* grid = Object().Find<GridLayout>();
    return grid ? std::max(grid->Extent(area).y - area.y, 0.f) : 0.f;
}

}  // namespace Engine
