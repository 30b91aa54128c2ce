#pragma once

#include "engine/ui/layout/WidgetSpace.h"
#include "game/Game.h"

namespace Tarnwick {

/// Composes the shot of the player's camera, beside it, for the play area: the hero in its middle, and as much of the
/// level as the area holds. The bounds that it keeps the camera to take in everything that matters in the level (where
/// enemies come out, the buildings, the places of bricks and the start) and the hero, each with room around it, so that
/// the camera shows no more border than it must and brings the level's far corners into sight as he goes their way.
class PlayerCameraFraming final : public Component {
public:
    static void Describe(TypeBuilder<PlayerCameraFraming>& type);

private:
    void OnLateUpdate() override;
    std::optional<Box> Bounds() const;

    /// Metres of ground kept in sight around each thing that matters.
    float _margin = 1.f;
    /// Metres kept around the hero, whose whole body stays in sight.
    float _heroMargin = 1.f;
    /// How tall, in metres, what stands at the far end may be and still be seen whole.
    float _height = 2.f;
    /// How far ahead of the hero it looks towards the level's edges; see `Framing`.
    float _lead = 0.f;
};

}  // namespace Tarnwick
