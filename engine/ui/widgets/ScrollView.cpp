/*
 * Works out the zoom and the offset of the cells from the grid's extent each time they are asked
 * for, so that only the scroll position and the finger's last height are stored. A drag is divided
 * by the zoom before it is added, because the position is kept in the cells' own units.
 */
#include "engine/ui/widgets/ScrollView.h"

#include "engine/ui/layout/GridLayout.h"
#include "engine/ui/painting/Painter.h"

namespace Engine {

void ScrollView::Describe(TypeBuilder<ScrollView>& type) {
    type.Field("peek", &ScrollView::_peek)
        .Check([](const ScrollView& list) { return list._peek >= 0.f && list._peek < 1.f; },
               "peek must be at least 0 and below 1");
}

float ScrollView::Zoom(Vec2 area) const {
    const auto* grid = Object().Find<GridLayout>();
    if (!grid || _peek <= 0.f || grid->Extent(area).y <= area.y) return 1.f;
    const float row = grid->CellSize(area).y;
    const float pitch = row + grid->Spacing().y;
    const float wholeRows = std::floor((area.y + grid->Spacing().y) / pitch);
    // In an area 100 high with rows of 40, a spacing of 10 and a peek of 0.5, two whole rows fit
    // and the zoom is 100 / (2 * 50 + 0.5 * 40), about 0.83. The cap at 1 keeps cells from being
    // enlarged.
    return std::min(area.y / (wholeRows * pitch + _peek * row), 1.f);
}

float ScrollView::Shift(Vec2 area) const {
    // The stored position can exceed the overflow once the grid shrinks or the widget grows, so it
    // is clamped on reading.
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
    const float pixels = glm::length(space.axes[1]) * Zoom(space.size);
    const float moved = (position.y - std::exchange(_fingerY, position.y)) / pixels;
    // A scale of zero makes the quotient infinite or NaN, and a NaN would pass through the clamp
    // and stay.
    if (std::isfinite(moved)) _scrolled = std::clamp(Shift(space.size) + moved, 0.f, Overflow(space.size));
}

void ScrollView::Modify(Painter& painter) const {
    if (Overflow(painter.Space().size) > 0.f) painter.Clip(painter.Bounds());
}

float ScrollView::Overflow(Vec2 area) const {
    const auto* grid = Object().Find<GridLayout>();
    if (!grid) return 0.f;
    const Vec2 cellsArea = area / Zoom(area);
    return std::max(grid->Extent(cellsArea).y - cellsArea.y, 0.f);
}

}  // namespace Engine
