/*
 * Divides the wall's length into a whole number of equal columns and fills each row from end to
 * end, shifting every second row by half a brick. OnCreate counts in half bricks and hands the two
 * ends of each brick to Lay, which turns them into a position and a stretch under the parent.
 */
#include "game/buildings/WallLayout.h"

namespace Tarnwick {

void WallLayout::Describe(TypeBuilder<WallLayout>& type) {
    // Before the wall counts its bricks.
    type.CallbackOrder(-1)
        .Field("length", &WallLayout::_length, Required{})
        .Field("rows", &WallLayout::_rows)
        .Field("brickPrefab", &WallLayout::_brickPrefab, Required{})
        .Field("brickSize", &WallLayout::_brickSize, Required{})
        .Field("bricksParent", &WallLayout::_bricksParent, Required{})
        .Check(
            [](const WallLayout& layout) {
                return layout._rows >= 1 && layout._brickSize.x > 0.f && layout._length >= layout._brickSize.x;
            },
            "a wall needs at least one row, of at least one brick");
}

void WallLayout::OnCreate() {
    const int columns = ToInt(std::round(_length / _brickSize.x));
    // Clamping cuts off what would stick out of a shifted row: with length 4 and brick width 1,
    // row 1 starts at half -1, and its first brick runs from -2 to -1.5.
    const auto xOf = [&](int halfBricks) { return _length * (Clamp01(float(halfBricks) / float(2 * columns)) - 0.5f); };
    for (int row = 0; row < _rows; ++row) {
        for (int half = -(row % 2); half < 2 * columns; half += 2) Lay(xOf(half), xOf(half + 2), row);
    }
}

void WallLayout::Lay(float fromX, float toX, int row) const {
    const Vec3 center = _bricksParent->TransformPoint({(fromX + toX) * 0.5f, (float(row) + 0.5f) * _brickSize.y, 0.f});
    WallBrick& brick = _brickPrefab.Instantiate(center, _bricksParent->Rotation(), _bricksParent.Get());
    brick.Object().SetLocalScale({(toX - fromX) / _brickSize.x, 1.f, 1.f});
}

}  // namespace Tarnwick
