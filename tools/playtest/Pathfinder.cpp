/*
 * Answers where the hero can walk from a mesh that is rebuilt only when the level has changed. The
 * constructor collects the colliders on the changing layers and the bridges once; `Refresh`
 * compares their state with the last snapshot. `PathTo` is therefore as current as the latest
 * `Refresh`.
 */
#include "tools/playtest/Pathfinder.h"

#include "engine/physics/CharacterController.h"
#include "game/buildings/BuildingBridge.h"
#include "game/core/GameManager.h"
#include "game/levels/LevelController.h"
#include "game/player/PlayerController.h"

namespace Tarnwick::Playtest {

Pathfinder::Pathfinder(LevelController& level) : _level(level) {
    const LayerMask changing = LayerMask::Of({"Wall", "Barrier"});
    for (Collider* collider : level.Object().FindAllInChildren<Collider>(true)) {
        if (changing.Contains(collider->Object().GetLayer())) _gates.emplace_back(collider);
    }
    for (BuildingBridge* bridge : level.Object().FindAllInChildren<BuildingBridge>()) _bridges.emplace_back(bridge);
    Refresh();
}

void Pathfinder::Refresh() {
    std::vector<int> state;
    state.reserve(_gates.size() + _bridges.size());
    // One number per gate, then one per bridge. The lists never change after construction, so
    // equal vectors mean an unchanged level. An object that is gone counts as 0.
    for (const auto& gate : _gates) state.push_back(gate && gate->IsActiveAndEnabled());
    for (const auto& bridge : _bridges) state.push_back(bridge ? bridge->StepsLeft() : 0);
    if (_mesh && state == _state) return;
    _state = std::move(state);
    const auto& hero = GameManager::Instance()->Player().Object().Get<CharacterController>();
    _mesh.emplace(_level->Object(), hero, LayerMask::Of({"Ground"}));
}

NavPath Pathfinder::PathTo(Vec3 from, const SceneObject& object, float clearance) const {
    const Vec3 target = Flat(object.Position());
    NavPath best;
    const Vec3 forward = object.Forward();
    // With a clearance of 2 it tries the spot 2 towards the start, then 2 in front and 2 behind.
    // Without clearance all three are the same spot, so one search will do. Callers must check
    // `isComplete`, since there may be no way at all.
    for (const Vec3& side : {Normalized(Flat(from) - target), forward, -forward}) {
        NavPath path = _mesh->FindPath(from, target + side * clearance, 0.7f);
        if (path.isComplete && (!best.isComplete || path.Length() < best.Length())) best = std::move(path);
        if (clearance == 0.f) break;
    }
    return best;
}

}  // namespace Tarnwick::Playtest
