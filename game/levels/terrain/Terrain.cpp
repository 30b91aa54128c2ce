/*
 * Turns the map's signs into objects and scenery. OnCreate places the pieces, then takes from the
 * cache the scenery for its recipe and hands the two models to their renderers. PrepareScenery
 * asks with the same recipe beforehand, so that a later copy finds the models there.
 */
#include "game/levels/terrain/Terrain.h"

#include "engine/rendering/MeshRenderer.h"
#include "game/levels/terrain/SceneryCache.h"

namespace Tarnwick {

void TerrainPiece::Describe(TypeBuilder<TerrainPiece>& type) {
    type.Field("signs", &TerrainPiece::signs, Required{})
        .Field("prefab", &TerrainPiece::prefab, Required{})
        .Field("parent", &TerrainPiece::parent, Required{})
        .Field("stretch", &TerrainPiece::stretch);
}

// The check compares the map with the signs of all surfaces together, so a sign that only a piece
// or a prop uses is refused.
void Terrain::Describe(TypeBuilder<Terrain>& type) {
    type.Field("map", &Terrain::_map, Required{})
        .Field("pieces", &Terrain::_pieces)
        .Field("surfaces", &Terrain::_surfaces)
        .Field("props", &Terrain::_props)
        .Field("palette", &Terrain::_palette)
        .Field("margin", &Terrain::_margin)
        .Field("farMargin", &Terrain::_farMargin)
        .Field("detail", &Terrain::_detail, Required{})
        .Check([](const Terrain& self) { return self._map.UsesOnly(self.KnownSigns()); },
               "the map has a sign that no surface covers");
}

void Terrain::PrepareScenery() const {
    std::ignore = ModuleOf<SceneryCache>().SceneryOf(Recipe());
}

void Terrain::OnCreate() {
    for (const TerrainPiece& piece : _pieces) Place(piece);
    // Holding the shared pointers keeps the models alive after the cache has dropped them.
    _scenery = ModuleOf<SceneryCache>().SceneryOf(Recipe());
    Object().Get<MeshRenderer>().SetModel(*_scenery.main);
    _detail->Get<MeshRenderer>().SetModel(*_scenery.detail);
}

void Terrain::Place(const TerrainPiece& piece) const {
    const auto copyAt = [&](Vec3 position) -> SceneObject& {
        return piece.prefab.Instantiate({.parent = piece.parent.Get(), .position = position});
    };
    if (piece.stretch) {
        // The size in metres becomes the scale: three by two cells give (6, 1, 4).
        for (const CellMap::Block& block : _map.BlocksOf(piece.signs)) copyAt(block.center).SetLocalScale(block.size);
    } else {
        for (const CellMap::Cell& cell : _map.CellsOf(piece.signs)) copyAt(_map.CenterOf(cell));
    }
}

SceneryRecipe Terrain::Recipe() const {
    // In the order of the recipe's fields. The two margins are both whole numbers, so swapping
    // them would still compile.
    return {_map, _surfaces, _props, _palette, _margin, _farMargin};
}

std::string Terrain::KnownSigns() const {
    std::string signs;
    for (const TerrainSurface& surface : _surfaces) signs += surface.signs;
    return signs;
}

}  // namespace Tarnwick
