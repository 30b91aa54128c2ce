#pragma once

#include "engine/ui/layout/Widget.h"
#include "engine/ui/touch/IPointerHandler.h"

namespace Engine {

/// Lets the finger move the cells of its object's `GridLayout` up and down when they are taller than the widget, and
/// hides what lies outside. A drag that began on a button inside becomes a scroll.
class ScrollView final : public Component, public IPointerHandler, public IDrawModifier {
public:
    /// How far the cells are moved up from where their layout puts them in a widget of that size.
    float Shift(Vec2 area) const;
    bool CanScroll() const;

private:
    void OnPointerDown(Vec2 position) override;
    void OnDrag(Vec2 position) override;
    void Modify(Painter& painter) const override;
    float Overflow(Vec2 area) const;

    float _scrolled = 0.f;
    float _fingerY = 0.f;
};

}  // namespace Engine
