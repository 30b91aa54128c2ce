#pragma once

#include "engine/ui/layout/Widget.h"
#include "engine/ui/touch/IPointerHandler.h"

namespace Engine {

/// Lets the finger move the cells of its object's `GridLayout` up and down when they are taller than the widget, and
/// hides what lies outside. A drag that began on a button inside becomes a scroll. With a `peek`, cells that overflow
/// are all drawn smaller, by one factor, so that that much of the row after the last whole one shows, cut by the edge:
/// the sign that there is more. Cells that fit are drawn as they are.
class ScrollView final : public Component, public IPointerHandler, public IDrawModifier {
public:
    static void Describe(TypeBuilder<ScrollView>& type);

    /// How many of the widget's units one unit of its cells covers, for a widget of that size: 1 unless they overflow.
    float Zoom(Vec2 area) const;
    /// How far the cells are moved up from where their layout puts them, in their own units, for a widget of that size.
    float Shift(Vec2 area) const;
    bool CanScroll() const;

private:
    void OnPointerDown(Vec2 position) override;
    void OnDrag(Vec2 position) override;
    void Modify(Painter& painter) const override;
    float Overflow(Vec2 area) const;

    float _peek = 0.f;  ///< Of a row's height, below 1.
    float _scrolled = 0.f;
    float _fingerY = 0.f;
};

}  // namespace Engine
