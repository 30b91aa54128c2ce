/*
 * Reads a text ground plan into rows of signs and answers in cells, metres and rectangles. The
 * rows are turned round on reading, so that row 0 is the near end and y grows with the distance.
 * CellsOf scans through HasSign and SignAt, and BlocksOf starts from those cells and merges them
 * into boxes.
 */
#include "game/levels/terrain/CellMap.h"

#include <algorithm>

#include "engine/content/ContentNode.h"
#include "engine/core/Text.h"

namespace Tarnwick {

void CellMap::Describe(TypeBuilder<CellMap>& type) {
    type.ReadWith([](const ContentNode& node) {
        CellMap map;
        for (const std::string_view line : Split(Trim(node.AsText()), '\n')) {
            std::string row(line);
            std::erase(row, ' ');
            if (row.empty() || (!map._rows.empty() && row.size() != map._rows.front().size())) {
                // The number counts from the top of the text, since the rows are turned round only
                // after the last one is in.
                node.Fail(fmt::format("row {} of the map is empty or not as long as the first", map._rows.size() + 1));
            }
            map._rows.push_back(std::move(row));
        }
        std::ranges::reverse(map._rows);
        return map;
    });
}

CellMap::Cell CellMap::Size() const {
    return {_rows.empty() ? 0 : _rows.front().size(), _rows.size()};
}

char CellMap::SignAt(Cell cell) const {
    // Cell (-3, 1) thus reads as (0, 1). The map needs at least one row, or there is no cell to
    // clamp to.
    cell = glm::clamp(cell, Cell(0), Size() - 1);
    return _rows[cell.y][cell.x];
}

Vec3 CellMap::CenterOf(Cell cell) const {
    // Five columns have their centres at -4, -2, 0, 2 and 4 metres, and four at -3, -1, 1 and 3.
    const Vec2 center = (Vec2(cell) - Vec2(Size() - 1) / 2.f) * CellSize;
    return {center.x, 0.f, center.y};
}

std::vector<CellMap::Cell> CellMap::CellsOf(std::string_view signs) const {
    std::vector<Cell> cells;
    for (int y = 0; y < Size().y; ++y) {
        for (int x = 0; x < Size().x; ++x) {
            if (HasSign({x, y}, signs)) cells.emplace_back(x, y);
        }
    }
    return cells;
}

std::vector<CellMap::Block> CellMap::BlocksOf(std::string_view signs) const {
    std::vector<Block> blocks;
    CellMap left = *this;
    // The bounds are checked here because the rows are read directly, without the clamping of
    // SignAt.
    const auto isLeft = [&](int y, int fromX, int toX) {
        return y < Size().y && toX < Size().x &&
               left._rows[y].substr(fromX, toX - fromX + 1).find_first_not_of(signs) == signs.npos;
    };
    for (const Cell& first : CellsOf(signs)) {
        if (!left.HasSign(first, signs)) continue;
        Cell last = first;
        while (isLeft(first.y, first.x, last.x + 1)) ++last.x;
        while (isLeft(last.y + 1, first.x, last.x)) ++last.y;

        const Cell count = last - first + 1;
        // Marks the cells as taken. A line break can't be a sign of the map, as the text was split
        // at them.
        for (int y = first.y; y <= last.y; ++y) std::fill_n(left._rows[y].begin() + first.x, count.x, '\n');
        blocks.push_back({(CenterOf(first) + CenterOf(last)) / 2.f, {count.x * CellSize, 1.f, count.y * CellSize}});
    }
    return blocks;
}

}  // namespace Tarnwick
