/*
 * Computes the cells of a grid afresh on each call from the active children, the area and the
 * spacing, so changes need no update step.
 */
#include "engine/ui/layout/GridLayout.h"

namespace Engine {

void GridLayout::Describe(TypeBuilder<GridLayout>& type) {
    type.Field("columns", &GridLayout::_columns)
        .Field("cell", &GridLayout::_cell)
        .Field("spacing", &GridLayout::_spacing)
        .Field("align", &GridLayout::_align)
        .Check([](const GridLayout& grid) { return grid._columns >= 0; }, "columns must not be negative");
}

Box GridLayout::CellOf(const SceneObject& child, Vec2 area) const {
    const auto& children = Object().Children();
    // Counts the active siblings before the child, so inactive ones leave no gap.
    const auto index = std::count_if(children.begin(), std::ranges::find(children, &child),
                                     [](const SceneObject* other) { return other->ActiveSelf(); });
    const int columns = Counts().x;
    const Vec2 cell = CellSize(area);
    const Vec2 extent = Extent(area);
    // Coordinates start at the area's centre with y upwards, so half the extent leads to the top
    // left corner.
    Vec2 topLeft = _align.In(area - extent) + extent * Vec2(-0.5f, 0.5f);
    topLeft.y = std::min(topLeft.y, area.y * 0.5f);  // What overflows does so downwards, where scrolling finds it.
    // With 3 columns, index 5 lands in column 2 of row 1.
    topLeft += Vec2(index % columns, -(index / columns)) * (cell + _spacing);
    return {topLeft - Vec2(0.f, cell.y), topLeft + Vec2(cell.x, 0.f)};
}

Vec2 GridLayout::Extent(Vec2 area) const {
    // Three cells of 100 with a spacing of 10 take 3 * 110 - 10 = 320.
    return Vec2(Counts()) * (CellSize(area) + _spacing) - _spacing;
}

glm::ivec2 GridLayout::Counts() const {
    // Counting at least one keeps the divisions valid without children.
    const int count = std::max(int(std::ranges::count_if(Object().Children(), &SceneObject::ActiveSelf)), 1);
    const int columns = _columns > 0 ? _columns : count;
    // Rounds up: 7 children in 3 columns need 3 rows.
    return {columns, (count + columns - 1) / columns};
}

Vec2 GridLayout::CellSize(Vec2 area) const {
    const Vec2 share = (area + _spacing) / Vec2(Counts()) - _spacing;
    // Chosen for each axis separately.
    return glm::mix(share, _cell, glm::greaterThan(_cell, Vec2(0.f)));
}

}  // namespace Engine
