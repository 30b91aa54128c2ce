#pragma once

#include <deque>

#include "engine/runtime/Module.h"
#include "game/levels/terrain/TerrainLook.h"

namespace Tarnwick {

/// A level's scenery: what is always drawn, and the detail that the lowest quality leaves out.
template <class Piece>
struct SceneryPieces {
    Piece main;
    Piece detail;
};
using Scenery = SceneryPieces<std::shared_ptr<Model>>;

/// All that a level's scenery is made of: two levels with equal recipes have the same scenery.
struct SceneryRecipe {
    /// Draws nothing from the shared generator, so that the same recipe always gives the same parts.
    SceneryPieces<std::vector<ModelPart>> Parts() const;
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
    Scenery SceneryOf(const SceneryRecipe& recipe);

private:
    static constexpr std::size_t Kept = 2;

    std::deque<std::pair<SceneryRecipe, Scenery>> _sceneries;
};

}  // namespace Tarnwick
