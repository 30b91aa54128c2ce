#pragma once

#include <deque>

#include "engine/runtime/Module.h"
#include "game/levels/terrain/TerrainLook.h"

namespace Tarnwick {

/// All that a level's scenery is made of: two levels with equal recipes have the same scenery.
struct SceneryRecipe {
    /// Draws nothing from the shared generator, so that the same recipe always gives the same parts.
    std::vector<ModelPart> Parts() const;
    bool operator==(const SceneryRecipe&) const = default;

    CellMap map;
    std::vector<TerrainSurface> surfaces;
    std::vector<TerrainProp> props;
    Palette palette;
    /// How many cells the scenery goes on past the sides and the near end, and past the far end.
    int margin = 0;
    int farMargin = 0;
};

/// The scenery models of the levels built last, so that a level that is played again, or one made ready while the
/// last match ended, has its faces at once. It keeps two: the level in play and the next one.
class SceneryCache final : public Module {
public:
    /// The scenery of this recipe, whose faces are being made on other threads when it is new.
    std::shared_ptr<Model> SceneryOf(const SceneryRecipe& recipe);

private:
    static constexpr std::size_t Kept = 2;

    std::deque<std::pair<SceneryRecipe, std::shared_ptr<Model>>> _sceneries;
};

}  // namespace Tarnwick
