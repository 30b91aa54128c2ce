#pragma once

#include "game/Game.h"

namespace Tarnwick {

/// A piece of a randomised level that a layout may leave out, which frees its ground for items.
class LevelDeactivableElement final : public Component {
public:
    using Points = std::vector<Ref<SceneObject>>;

    static void Describe(TypeBuilder<LevelDeactivableElement>& type);

    bool HasAxePoints() const { return !_axePoints.empty(); }
    /// Where the axe may lie while the element stands.
    const Points& AxePoints() const { return _axePoints; }
    const Points& FreePositionsOnDeactivated() const { return _freePositionsReplace; }
    bool IsDeactivated() const { return _isDeactivated; }

    void Deactivate();
    void DeactivateWithChance();

private:
    float _deactivationChance = 0.5f;
    Points _axePoints;
    Points _freePositionsReplace;
    std::vector<Ref<SceneObject>> _childrenToDeactivate;
    bool _isDeactivated = false;
};

}  // namespace Tarnwick
