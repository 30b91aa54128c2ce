#pragma once

#include "engine/core/Math.h"

namespace Engine {

/// A component that hears of the touches that begin on its object's widget, until the finger lifts, wherever it goes.
/// Positions are in pixels.
class IPointerHandler {
public:
    virtual ~IPointerHandler() = default;

    /// Lets it leave parts of its widget to what lies under them.
    virtual bool TakesTouchAt(Vec2 /*position*/) const { return true; }

    virtual void OnPointerDown(Vec2 /*position*/) {}
    virtual void OnDrag(Vec2 /*position*/) {}
    virtual void OnPointerUp(Vec2 /*position*/) {}
    /// After `OnPointerUp`, when the finger lifted where it would still reach this handler.
    virtual void OnPointerClick(Vec2 /*position*/) {}
};

}  // namespace Engine
