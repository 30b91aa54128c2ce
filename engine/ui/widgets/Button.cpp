/*
 * Turns pointer calls into a pressed state, a click and an animation. OnPointerDown arms the
 * button, OnDrag and OnPointerUp adjust the pressed state, and OnPointerClick fires only if it was
 * armed. SetPressed stamps the time of each change, from which Modify works out the scale when
 * drawing.
 */
#include "engine/ui/widgets/Button.h"

#include "engine/core/Time.h"
#include "engine/tweens/Ease.h"
#include "engine/ui/layout/Canvas.h"
#include "engine/ui/layout/CanvasGroup.h"
#include "engine/ui/painting/Painter.h"
#include "engine/ui/touch/EventDispatcher.h"

namespace Engine {
namespace {

constexpr double SinkSeconds = 0.06;
constexpr double RiseSeconds = 0.22;

void CollectTouchable(const SceneObject& object, std::vector<Button*>& found) {
    if (auto* button = object.Find<Button>(); button && button->CanBeTouched()) found.push_back(button);
    for (const SceneObject* child : object.Children()) {
        // Touchable starts a walk of its own from each canvas that takes touches, so descending
        // into nested ones would list their buttons twice.
        if (child->ActiveSelf() && !child->Find<Canvas>()) CollectTouchable(*child, found);
    }
}

}  // namespace

void Button::Describe(TypeBuilder<Button>& type) {
    type.Field("onClick", &Button::_onClick)
        .Field("interactable", &Button::_interactable)
        .Field("pressedScale", &Button::_pressedScale)
        .Field("disabledGrey", &Button::_disabledGrey);
}

std::vector<Button*> Button::Touchable() {
    std::vector<Button*> found;
    for (const Canvas* canvas : Canvas::All()) {
        if (canvas->TakesTouches()) CollectTouchable(canvas->Object(), found);
    }
    return found;
}

Vec2 Button::ScreenPosition() const {
    return Widget::SpaceOf(Object()).value_or(WidgetSpace()).center;
}

bool Button::CanBeTouched() const {
    // The hit must be this very object, so a button whose centre is covered by something else does
    // not count.
    return TakesInput() && EventDispatcher::Current() && EventDispatcher::ObjectAt(ScreenPosition()) == &Object();
}

bool Button::TakesInput() const {
    return IsActiveAndEnabled() && _interactable && CanvasGroup::AllowsInput(Object());
}

void Button::OnPointerDown(Vec2) {
    _armed = TakesInput();
    SetPressed(_armed);
}

void Button::OnDrag(Vec2 position) {
    // A finger that drags will not click, so the button rises again at once.
    const EventDispatcher* events = EventDispatcher::Current();
    // Sliding off the button raises it and sliding back sinks it, as long as the finger has not
    // become a drag.
    SetPressed(TakesInput() && events && !events->IsDragging() && EventDispatcher::ObjectAt(position) == &Object());
}

void Button::OnPointerUp(Vec2) {
    SetPressed(false);
}

void Button::OnPointerClick(Vec2) {
    // A finger that came down on a screen still settling was meant for what stood there before.
    if (!std::exchange(_armed, false) || !TakesInput()) return;
    Clicked.Raise();
    _onClick.Invoke();
}

void Button::OnDisable() {
    _pressed = _armed = false;
    // Far enough in the past for the animation to count as finished, so a button enabled again
    // appears at rest.
    _pressChangedAt = -1.0;
}

void Button::SetPressed(bool pressed) {
    // OnDrag calls this on each move, and restarting the time without a change would hold the
    // animation at its start.
    if (std::exchange(_pressed, pressed) != pressed) _pressChangedAt = Time::RealNow();
}

void Button::Modify(Painter& painter) const {
    const float progress = Clamp01(float((Time::RealNow() - _pressChangedAt) / (_pressed ? SinkSeconds : RiseSeconds)));
    if (_pressed || progress < 1.f) {
        // Half way through sinking, OutQuad gives 0.75, so a pressed scale of 0.92 shows as 0.94.
        // OutBack overshoots, which takes the depth briefly below 0 on the way up.
        const float depth = _pressed ? Evaluate(Ease::OutQuad, progress) : 1.f - Evaluate(Ease::OutBack, progress);
        painter.Scale(Lerp(1.f, _pressedScale, depth));
    }
    if (!_interactable) painter.Grey(_disabledGrey);
}

}  // namespace Engine
