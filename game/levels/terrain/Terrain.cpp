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

void Terrain::Describe(TypeBuilder<Terrain>& type) {
    type.Field("map", &Terrain::_map, Required{})
        .Field("pieces", &Terrain::_pieces)
        .Field("surfaces", &Terrain::_surfaces)
        .Field("props", &Terrain::_props)
        .Field("palette", &Terrain::_palette)
        .Field("margin", &Terrain::_margin)
        .Field("farMargin", &Terrain::_farMargin)
        .Check([](const Terrain& self) { return self._map.UsesOnly(self.KnownSigns()); },
               "the map has a sign that no surface covers");
}

void Terrain::PrepareScenery() const {
    std::ignore = ModuleOf<SceneryCache>().SceneryOf(_palette, SceneryParts());
}

void Terrain::OnCreate() {
    for (const TerrainPiece& piece : _pieces) Place(piece);
    _scenery = ModuleOf<SceneryCache>().SceneryOf(_palette, SceneryParts());
    Object().Get<MeshRenderer>().SetModel(*_scenery);
}

void Terrain::Place(const TerrainPiece& piece) const {
    const auto copyAt = [&](Vec3 position) -> SceneObject& {
        return piece.prefab.Instantiate({.parent = piece.parent.Get(), .position = position});
    };
    if (piece.stretch) {
        for (const CellMap::Block& block : _map.BlocksOf(piece.signs)) copyAt(block.center).SetLocalScale(block.size);
    } else {
        for (const CellMap::Cell& cell : _map.CellsOf(piece.signs)) copyAt(_map.CenterOf(cell));
    }
}

std::vector<ModelPart> Terrain::SceneryParts() const {
    std::vector<ModelPart> parts;
    RandomGenerator random;
    const auto forEachCell = [&](auto visit) {
        for (int y = -_margin; y < _map.Size().y + _farMargin; ++y) {
            for (int x = -_margin; x < _map.Size().x + _margin; ++x) visit(CellMap::Cell(x, y));
        }
    };
    // What lies on top is drawn first, which spares what it hides its shading.
    for (const TerrainProp& prop : _props) {
        forEachCell([&](CellMap::Cell cell) { prop.Plant(_map, cell, random, parts); });
    }
    for (const TerrainSurface& surface : _surfaces) {
        forEachCell([&](CellMap::Cell cell) { surface.Cover(_map, cell, parts); });
    }
    return parts;
}

std::string Terrain::KnownSigns() const {
    std::string signs;
    for (const TerrainSurface& surface : _surfaces) signs += surface.signs;
    return signs;
}

}  // namespace Tarnwick
