#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/types/TypeBuilder.h"
#include "game/Game.h"

namespace Tarnwick {

/// A level's ground plan, drawn in text as seen from above: a sign for each square cell, the far end in the first
/// line, the origin in the middle. Spaces between the signs mean nothing. Beyond its rim, the rim's cells go on.
class CellMap {
public:
    /// The side of a cell in metres.
    static constexpr float CellSize = 2.f;

    /// x counts from the left and y from the near end.
    using Cell = glm::ivec2;

    struct Block {
        Vec3 center;
        /// In metres, and 1 high.
        Vec3 size;
    };

    static void Describe(TypeBuilder<CellMap>& type);

    Cell Size() const;
    char SignAt(Cell cell) const;
    bool HasSign(Cell cell, std::string_view signs) const { return signs.find(SignAt(cell)) != signs.npos; }
    Vec3 CenterOf(Cell cell) const;
    /// The cells with one of these signs.
    std::vector<Cell> CellsOf(std::string_view signs) const;
    /// Few rectangles that cover just those cells.
    std::vector<Block> BlocksOf(std::string_view signs) const;
    bool UsesOnly(std::string_view signs) const { return std::ssize(CellsOf(signs)) == Size().x * Size().y; }

    bool operator==(const CellMap&) const = default;

private:
    /// From the near end, all of one length.
    std::vector<std::string> _rows;
};

}  // namespace Tarnwick
