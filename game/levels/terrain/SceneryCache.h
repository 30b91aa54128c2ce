#pragma once

#include <deque>

#include "engine/rendering/models/Model.h"
#include "engine/runtime/Module.h"
#include "game/Game.h"

namespace Tarnwick {

/// The scenery models of the levels built last, so that a level that is played again, or one made ready while the
/// last match ended, has its faces at once. It keeps two: the level in play and the next one.
class SceneryCache final : public Module {
public:
    /// The scenery of these parts, whose faces are being made on other threads when it is new.
    std::shared_ptr<Model> SceneryOf(const Palette& palette, std::vector<ModelPart> parts);

private:
    static constexpr std::size_t Kept = 2;

    std::deque<std::shared_ptr<Model>> _sceneries;
};

}  // namespace Tarnwick
