#pragma once

#include "engine/content/Binding.h"
#include "engine/ui/layout/Widget.h"
#include "engine/ui/touch/IPointerHandler.h"

namespace Engine {

/// Makes its object's widget a button: it sinks under the finger, and clicks when the finger lifts on it without having
/// dragged. One that is not interactable turns grey and still blocks touches. A touch that came down while it took no
/// input never clicks it.
class Button final : public Component, public IPointerHandler, public IDrawModifier {
public:
    static void Describe(TypeBuilder<Button>& type);

    /// Every button for which `CanBeTouched` holds. Cheap enough for every frame.
    static std::vector<Button*> Touchable();

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }

    /// Its centre, in pixels.
    Vec2 ScreenPosition() const;
    /// Whether a tap at `ScreenPosition` would click it now.
    bool CanBeTouched() const;

    /// Raised before the calls that content has bound to `onClick`.
    Event<> Clicked;

private:
    bool TakesInput() const;
    void OnPointerDown(Vec2 position) override;
    void OnDrag(Vec2 position) override;
    void OnPointerUp(Vec2 position) override;
    void OnPointerClick(Vec2 position) override;
    void OnDisable() override;
    void Modify(Painter& painter) const override;
    void SetPressed(bool pressed);

    Binding _onClick;
    bool _interactable = true;
    float _pressedScale = 0.92f;
    float _disabledGrey = 1.f;
    bool _pressed = false;
    /// Whether the finger that is down came down while it took input.
    bool _armed = false;
    double _pressChangedAt = -1.0;
};

}  // namespace Engine
