#pragma once

#include "engine/ui/layout/Widget.h"

namespace Engine {

/// Gives each active child a cell, which the child then treats as its parent. Cells run left to right and top to
/// bottom; one column makes a list, and no columns a single row.
class GridLayout final : public Component {
public:
    static void Describe(TypeBuilder<GridLayout>& type);

    /// In the coordinates of this object's widget, whose size is `area`.
    Box CellOf(const SceneObject& child, Vec2 area) const;
    /// The size of all the cells together.
    Vec2 Extent(Vec2 area) const;
    Vec2 CellSize(Vec2 area) const;
    Vec2 Spacing() const { return _spacing; }

private:
    glm::ivec2 Counts() const;

    int _columns = 1;
    Vec2 _cell{0.f};  ///< An extent of 0 shares out the area.
    Vec2 _spacing{0.f};
    Anchor _align;
};

}  // namespace Engine
