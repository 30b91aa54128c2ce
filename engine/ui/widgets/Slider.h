#pragma once

#include "engine/ui/widgets/Graphic.h"

namespace Engine {

/// Shows a value from 0 to 1 by how far a graphic is filled.
class Slider final : public Component {
public:
    static void Describe(TypeBuilder<Slider>& type) { type.Field("fill", &Slider::_fill, Required{}); }

    float Value() const { return _fill->FillAmount(); }
    void SetValue(float value) { _fill->SetFillAmount(value); }

private:
    Ref<Graphic> _fill;
};

}  // namespace Engine
