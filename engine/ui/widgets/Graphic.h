#pragma once

#include "engine/ui/layout/Widget.h"

namespace Engine {

/// A widget that draws something, in a colour, and from the left up to its fill amount.
class Graphic : public Widget {
public:
    static void Describe(TypeBuilder<Graphic>& type);

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float FillAmount() const { return _fillAmount; }
    /// Clamped to [0, 1].
    void SetFillAmount(float amount) { _fillAmount = Clamp01(amount); }

    void Draw(Painter& painter) const final;

private:
    virtual void Paint(Painter& painter) const = 0;

    Color _color;
    float _fillAmount = 1.f;
};

}  // namespace Engine
