#pragma once

#include "game/buildings/WallBrick.h"

namespace Tarnwick {

/// Lays a wall's bricks when it is created, in running bond along the x axis, centred on the origin and bottom row
/// first. The bricks are stretched a little so that a whole number of them makes the length.
class WallLayout final : public Component {
public:
    static void Describe(TypeBuilder<WallLayout>& type);

private:
    void OnCreate() override;
    void Lay(float fromX, float toX, int row) const;

    float _length = 1.f;
    int _rows = 1;
    Template<WallBrick> _brickPrefab;
    Vec2 _brickSize{1.f};
    Ref<SceneObject> _bricksParent;
};

}  // namespace Tarnwick
