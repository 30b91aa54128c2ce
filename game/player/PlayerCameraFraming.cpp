/*
 * On each late update, gathers the level's points of interest and the hero into one ground box and
 * hands it to the virtual camera. Without a game manager or a current level there is no box, and
 * the framing is cleared.
 */
#include "game/player/PlayerCameraFraming.h"

#include "engine/cameras/VirtualCamera.h"
#include "game/buildings/AbstractBuilding.h"
#include "game/core/GameManager.h"
#include "game/hud/widgets/PlayArea.h"
#include "game/levels/LevelController.h"
#include "game/levels/LevelManager.h"
#include "game/player/PlayerController.h"

namespace Tarnwick {
namespace {

/// The smallest box that holds both, with the point's room around it.
Box Enclose(std::optional<Box> box, Vec3 point, float room) {
    // The box lies on the ground, so x and z are used and height is dropped. Twice the room is its
    // full width: x = 3 with a room of 1 spans 2 to 4.
    const Box around = Box::Around({point.x, point.z}, Vec2(2.f * room));
    // The first point starts the box, so the world's origin is not drawn in.
    if (!box) return around;
    return {glm::min(box->min, around.min), glm::max(box->max, around.max)};
}

}  // namespace

void PlayerCameraFraming::Describe(TypeBuilder<PlayerCameraFraming>& type) {
    type.CallbackOrder(-300)  // Before the camera follows.
        .Field("margin", &PlayerCameraFraming::_margin)
        .Field("heroMargin", &PlayerCameraFraming::_heroMargin)
        .Field("height", &PlayerCameraFraming::_height)
        .Field("lead", &PlayerCameraFraming::_lead);
}

void PlayerCameraFraming::OnLateUpdate() {
    const std::optional<Box> bounds = Bounds();
    Object().Get<VirtualCamera>().SetFraming(
        bounds ? std::optional(Framing{PlayArea::OnScreen(), *bounds, _height, _lead}) : std::nullopt);
}

std::optional<Box> PlayerCameraFraming::Bounds() const {
    const Ref<GameManager> game = GameManager::Instance();
    const Ref<LevelManager> levels = LevelManager::Instance();
    const LevelController* level = levels ? levels->CurrentLevel().Get() : nullptr;
    if (!game || !level) return std::nullopt;

    std::optional<Box> bounds;
    const auto take = [&](const SceneObject& object) { bounds = Enclose(bounds, object.Position(), _margin); };
    for (const Ref<SceneObject>& point : level->EnemySpawnPoints()) {
        if (point) take(*point);
    }
    for (const Ref<SceneObject>& point : level->ItemPositions()) {
        if (point) take(*point);
    }
    for (const Ref<AbstractBuilding>& building : level->Buildings()) {
        if (building) take(building->Object());
    }
    take(level->SpawnPoint());
    // The hero's place is read afresh each time, so the box stretches with him: if the level ends
    // at x = 10 and he stands at 12, a margin of 1 carries it to 13.
    return Enclose(bounds, game->Player().Object().Position(), _heroMargin);
}

}  // namespace Tarnwick
