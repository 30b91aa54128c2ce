#pragma once

#include "engine/rendering/models/Model.h"
#include "game/utilities/PlayerInteractionZone.h"

namespace Tarnwick {

/// Draws a zone's outline on the ground: a band whose outer side is the zone's edge at its widest, marks along the
/// band and, when asked, a fill inside it. The model is made from the zone's own collider when the ring is created, so
/// that a hero takes part from the moment his body touches the line that the player sees, and not before. The ring
/// lies on the ground under the zone, turned and scaled as the zone is; as the zone's child it follows its scale.
class ZoneRing final : public Component {
public:
    static void Describe(TypeBuilder<ZoneRing>& type);

private:
    void OnCreate() override;
    ModelPart Round(float radius) const;
    ModelPart Oblong(Vec2 halfSize) const;
    /// Marks spread evenly along a straight stretch of band, `length` long, that runs along `along` from `start`.
    ModelPart MarksAlong(Vec3 start, Vec3 along, float length) const;
    int MarkCount(float length) const;

    Ref<PlayerInteractionZone> _zone;
    float _width = 0.22f;
    Paint _color;
    Paint _markColor;
    std::optional<Paint> _fill;
    float _markLength = 0.5f;
    /// About this far from one mark to the next.
    float _markSpacing = 1.f;
    std::shared_ptr<Model> _model;
};

}  // namespace Tarnwick
