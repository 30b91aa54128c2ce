#include "game/levels/terrain/SceneryCache.h"

namespace Tarnwick {

std::vector<ModelPart> SceneryRecipe::Parts() const {
    std::vector<ModelPart> parts;
    RandomGenerator random;
    const auto forEachCell = [&](auto visit) {
        for (int y = -margin; y < map.Size().y + farMargin; ++y) {
            for (int x = -margin; x < map.Size().x + margin; ++x) visit(CellMap::Cell(x, y));
        }
    };
    // What lies on top is drawn first, which spares what it hides its shading.
    for (const TerrainProp& prop : props) {
        forEachCell([&](CellMap::Cell cell) { prop.Plant(map, cell, random, parts); });
    }
    for (const TerrainSurface& surface : surfaces) {
        forEachCell([&](CellMap::Cell cell) { surface.Cover(map, cell, parts); });
    }
    return parts;
}

std::shared_ptr<Model> SceneryCache::SceneryOf(const SceneryRecipe& recipe) {
    const auto found = std::ranges::find(_sceneries, recipe, &decltype(_sceneries)::value_type::first);
    if (found != _sceneries.end()) {
        std::rotate(found, found + 1, _sceneries.end());
        return _sceneries.back().second;
    }
    if (_sceneries.size() == Kept) _sceneries.pop_front();
    auto& scenery = _sceneries.emplace_back(recipe, std::make_shared<Model>(recipe.palette, recipe.Parts())).second;
    scenery->PrepareMeshes();
    return scenery;
}

}  // namespace Tarnwick
