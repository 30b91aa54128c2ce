#pragma once

#include "engine/rendering/ModelIcon.h"
#include "engine/ui/painting/Atlas.h"
#include "engine/ui/painting/Sprite.h"

namespace Engine {

/// A picture of a model, taken once for each pixel size that it is shown at, with an outline around it.
class ModelSprite final : public Sprite {
public:
    static void Describe(TypeBuilder<ModelSprite>& type);

    void Draw(Painter& painter, const Box& box, Color color) const override;

private:
    Pixels Rasterize(int side) const;

    Ref<Model> _model;
    Vec3 _turn = IconView().turn;
    float _outline = 0.025f;  ///< As a fraction of the side.
    Color _outlineColor = Color::FromHex(0x241b3a);
};

}  // namespace Engine
