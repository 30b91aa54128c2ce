/*
 * Turns a recipe into models and keeps the latest ones for reuse. SceneryOf looks for an equal
 * recipe first, and only when there is none does it lay out the parts, build both models and start
 * on their meshes.
 */
#include "game/levels/terrain/SceneryCache.h"

namespace Tarnwick {

SceneryPieces<std::vector<ModelPart>> SceneryRecipe::Parts() const {
    SceneryPieces<std::vector<ModelPart>> parts;
    // A generator of its own, drawn from in the order of the props and cells, so reordering either
    // moves the later props.
    RandomGenerator random;
    const auto forEachCell = [&](auto visit) {
        for (int y = -margin; y < map.Size().y + farMargin; ++y) {
            for (int x = -margin; x < map.Size().x + margin; ++x) visit(CellMap::Cell(x, y));
        }
    };
    // What lies on top is drawn first, which spares what it hides its shading.
    for (const TerrainProp& prop : props) {
        auto& planted = prop.detail ? parts.detail : parts.main;
        forEachCell([&](CellMap::Cell cell) { prop.Plant(map, cell, random, planted); });
    }
    for (const TerrainSurface& surface : surfaces) {
        forEachCell([&](CellMap::Cell cell) { surface.Cover(map, cell, parts.main); });
    }
    return parts;
}

Scenery SceneryCache::SceneryOf(const SceneryRecipe& recipe) {
    const auto found = std::ranges::find(_sceneries, recipe, &decltype(_sceneries)::value_type::first);
    if (found != _sceneries.end()) {
        // Moves the entry to the back as the one used last. With A and B kept, asking for A and
        // then for C drops B.
        std::rotate(found, found + 1, _sceneries.end());
        return _sceneries.back().second;
    }
    if (_sceneries.size() == Kept) _sceneries.pop_front();
    auto [main, detail] = recipe.Parts();
    const Scenery scenery{std::make_shared<Model>(recipe.palette, std::move(main)),
                          std::make_shared<Model>(recipe.palette, std::move(detail))};
    scenery.main->PrepareMeshes();
    scenery.detail->PrepareMeshes();
    _sceneries.emplace_back(recipe, scenery);
    return scenery;
}

}  // namespace Tarnwick
