#pragma once

#include "engine/ui/layout/Canvas.h"
#include "game/Game.h"

namespace Tarnwick {

/// Keeps the signs that stand in the world (costs, levels, bubbles, health bars) apart from each other and off the
/// hero, and inside the part of the screen where play is seen. The hero's own signs stay where they are; every other
/// sign, the nearest first, takes the smallest shift that clears what has been placed before it. The markers on the
/// screen lie over all of them, so they come last and keep clear of the signs as well.
class WorldSignSpacer final : public Component {
public:
    static void Describe(TypeBuilder<WorldSignSpacer>& type);

private:
    /// A sign as it would stand unshifted, in pixels.
    struct Sign {
        WorldCanvas* canvas;
        Box box;
    };

    void OnLateUpdate() override;
    /// What the object and everything under it draw, in pixels.
    static std::optional<Box> DrawnBox(const SceneObject& object);
    /// Where the box may go that keeps clear of all the others and inside the area, or as near as it comes.
    Box Place(Box box, const std::vector<Box>& taken, const Box& area) const;

    /// In canvas units: the space kept between signs, and the hero's figure on the screen.
    float _gap = 4.f;
    Vec2 _heroSize{1.f, 2.1f};
    /// The parent of the markers, each of which is placed on the screen afresh every frame.
    Ref<SceneObject> _markers;
};

}  // namespace Tarnwick
