#pragma once

#include "engine/ui/layout/Widget.h"

namespace Engine {

/// Fades all the widgets in and below its object, or makes them deaf to touches, which they still block.
class CanvasGroup final : public Component, public IDrawModifier {
public:
    static void Describe(TypeBuilder<CanvasGroup>& type);

    /// False when a group on the object or one of its ancestors is not interactable.
    static bool AllowsInput(const SceneObject& object);

    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = alpha; }
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }

private:
    void Modify(Painter& painter) const override;

    float _alpha = 1.f;
    bool _interactable = true;
};

}  // namespace Engine
