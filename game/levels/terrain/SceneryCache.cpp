#include "game/levels/terrain/SceneryCache.h"

namespace Tarnwick {

std::shared_ptr<Model> SceneryCache::SceneryOf(const Palette& palette, std::vector<ModelPart> parts) {
    const auto found =
        std::ranges::find_if(_sceneries, [&](const auto& scenery) { return scenery->IsMadeOf(palette, parts); });
    if (found != _sceneries.end()) {
        std::rotate(found, found + 1, _sceneries.end());
        return _sceneries.back();
    }
    if (_sceneries.size() == Kept) _sceneries.pop_front();
    auto& scenery = _sceneries.emplace_back(std::make_shared<Model>(palette, std::move(parts)));
    scenery->PrepareMeshes();
    return scenery;
}

}  // namespace Tarnwick
