#pragma once

#include "engine/content/Template.h"
#include "game/levels/terrain/SceneryCache.h"

namespace Tarnwick {

/// What a sign of the map puts into the level.
struct TerrainPiece {
    static void Describe(TypeBuilder<TerrainPiece>& type);

    std::string signs;
    Template<> prefab;
    Ref<SceneObject> parent;
    /// Makes one copy for each rectangle of cells, scaled to its size, instead of one for each cell.
    bool stretch = false;
};

/// Builds a level's land from its map when it is created: the colliders and whatever else the signs stand for, and the
/// models of the scenery, which goes on past the map for further than the camera sees: one on its own object, and one
/// of the detail on the object given for it, which the quality level may turn off. The level must stand at the origin.
/// It draws nothing from the shared generator, so every copy of a level has the same scenery.
class Terrain final : public Component {
public:
    static void Describe(TypeBuilder<Terrain>& type);

    /// Starts making the scenery on other threads for a copy that is soon to come. For a template's prototype.
    void PrepareScenery() const;

private:
    void OnCreate() override;
    void Place(const TerrainPiece& piece) const;
    SceneryRecipe Recipe() const;
    std::string KnownSigns() const;

    CellMap _map;
    std::vector<TerrainPiece> _pieces;
    std::vector<TerrainSurface> _surfaces;
    std::vector<TerrainProp> _props;
    Palette _palette;
    /// How many cells the scenery goes on past the sides and the near end, and past the far end.
    int _margin = 0;
    int _farMargin = 0;
    /// Draws the scenery's detail with a `MeshRenderer` of its own.
    Ref<SceneObject> _detail;
    Scenery _scenery;
};

}  // namespace Tarnwick
