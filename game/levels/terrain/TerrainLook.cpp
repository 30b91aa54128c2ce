/*
 * Chooses and places the model parts that make up the ground and what stands on it. A surface
 * works on the point where four cells meet and picks tiles by which of the four it covers, while a
 * prop works on a single cell and draws its model, place, turn and scale at random. Both append to
 * the caller's list, and neither changes the map.
 */
#include "game/levels/terrain/TerrainLook.h"

#include <algorithm>
#include <array>

namespace Tarnwick {
namespace {

/// The four cells around a tile, in the order in which a quarter turn moves them on.
constexpr std::array<CellMap::Cell, 4> Quarters{{{0, 0}, {0, 1}, {1, 1}, {1, 0}}};

}  // namespace

void TileSet::Describe(TypeBuilder<TileSet>& type) {
    type.Field("fill", &TileSet::fill)
        .Field("edge", &TileSet::edge)
        .Field("corner", &TileSet::corner)
        .Field("notch", &TileSet::notch);
}

void TerrainSurface::Describe(TypeBuilder<TerrainSurface>& type) {
    type.Field("signs", &TerrainSurface::signs, Required{})
        .Field("tiles", &TerrainSurface::tiles, Required{})
        .Field("color", &TerrainSurface::color, Required{})
        .Field("height", &TerrainSurface::height);
}

void TerrainSurface::Cover(const CellMap& map, CellMap::Cell cell, std::vector<ModelPart>& parts) const {
    // The remainder lets callers count on past 3, so quarter + 3 is the one before.
    const auto covers = [&](int quarter) { return map.HasSign(cell + Quarters[quarter % 4], signs); };
    const auto lay = [&](Ref<Model> tile, int quarterTurns) {
        if (!tile) return;
        ModelPart& part = parts.emplace_back();
        part.model = tile;
        part.color = color;
        // Halfway between this cell and its diagonal neighbour, which is the corner that all four
        // share.
        part.at = (map.CenterOf(cell) + map.CenterOf(cell + 1)) / 2.f + Axis::Up * height;
        part.turn = {0.f, 90.f * static_cast<float>(quarterTurns), 0.f};
    };

    // Must come before the loop, which looks for the end of a run and finds none when all four are
    // covered. Neighbouring fills lie a quarter turn apart.
    if (covers(0) && covers(1) && covers(2) && covers(3)) return lay(tiles->fill, cell.x + cell.y);
    for (int quarter = 0; quarter < 4; ++quarter) {
        // Two covered cells that only touch diagonally are two runs, and get a corner each. With 3
        // and 0 covered, the run ends at 0 and the edge lies unturned.
        if (!covers(quarter) || covers(quarter + 1)) continue;
        // The last of a run of one, two or three covered quarters.
        if (!covers(quarter + 3)) {
            lay(tiles->corner, quarter);
        } else if (!covers(quarter + 2)) {
            lay(tiles->edge, quarter);
        } else {
            // The notch is modelled with quarter 2 open, where the run ends at 1: 1 + 3 makes a
            // full turn, which leaves it as it is.
            lay(tiles->notch, quarter + 3);
        }
    }
}

void TerrainProp::Describe(TypeBuilder<TerrainProp>& type) {
    type.Field("signs", &TerrainProp::signs, Required{})
        .Field("models", &TerrainProp::models, Required{})
        .Field("chance", &TerrainProp::chance)
        .Field("stray", &TerrainProp::stray)
        .Field("turn", &TerrainProp::turn)
        .Field("scale", &TerrainProp::scale)
        .Field("height", &TerrainProp::height)
        .Field("detail", &TerrainProp::detail)
        .Check([](const TerrainProp& self) { return !self.models.empty(); }, "needs at least one model");
}

void TerrainProp::Plant(const CellMap& map, CellMap::Cell cell, RandomGenerator& random,
                        std::vector<ModelPart>& parts) const {
    // A cell without the sign uses up no random number.
    if (!map.HasSign(cell, signs) || random.Value() >= chance) return;
    const Vec2 offset = random.InsideUnitCircle() * stray;
    ModelPart& part = parts.emplace_back();
    // The upper end is excluded, so three models give 0, 1 or 2.
    part.model = models[random.Range(0, static_cast<int>(models.size()))];
    part.at = map.CenterOf(cell) + Vec3(offset.x, height, offset.y);
    part.turn = {0.f, random.Range(-turn, turn), 0.f};
    part.scale = Vec3(random.Range(scale.x, scale.y));
}

}  // namespace Tarnwick
