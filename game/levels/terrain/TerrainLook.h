#pragma once

#include "engine/core/Random.h"
#include "engine/rendering/models/Model.h"
#include "game/levels/terrain/CellMap.h"

namespace Tarnwick {

/// Models of one cell's size that join up to any shape. A tile lies where four cells meet, and is picked and turned by
/// which of the four are to be covered. A tile that is left out draws nothing.
struct TileSet final : DataAsset {
    static void Describe(TypeBuilder<TileSet>& type);

    /// For all four cells.
    Ref<Model> fill;
    /// For the two towards -z.
    Ref<Model> edge;
    /// For the one towards -x and -z.
    Ref<Model> corner;
    /// For all but the one towards +x and +z.
    Ref<Model> notch;
};

/// Covers the cells of some signs with tiles.
struct TerrainSurface {
    static void Describe(TypeBuilder<TerrainSurface>& type);

    /// Adds the tiles that lie between this cell and its neighbours towards +x and +z.
    void Cover(const CellMap& map, CellMap::Cell cell, std::vector<ModelPart>& parts) const;

    std::string signs;
    Ref<TileSet> tiles;
    Paint color;
    float height = 0.f;

    bool operator==(const TerrainSurface&) const = default;
};

/// Stands one of its models, or by chance none, on each cell of some signs.
struct TerrainProp {
    static void Describe(TypeBuilder<TerrainProp>& type);

    void Plant(const CellMap& map, CellMap::Cell cell, RandomGenerator& random, std::vector<ModelPart>& parts) const;

    std::string signs;
    std::vector<Ref<Model>> models;
    float chance = 1.f;
    /// How far from the cell's centre, at most.
    float stray = 0.4f;
    /// How many degrees it is turned either way, at most.
    float turn = 180.f;
    /// The least and the most.
    Vec2 scale{0.85f, 1.15f};
    float height = 0.f;
    /// Small things, such as tufts and pebbles, that the lowest quality leaves out.
    bool detail = false;

    bool operator==(const TerrainProp&) const = default;
};

}  // namespace Tarnwick
