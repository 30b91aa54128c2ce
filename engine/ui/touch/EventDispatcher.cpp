/*
 * Finds what lies under a finger and keeps one press going from touch down to lift.
 * StandardInputModule passes touches to Dispatch, which starts, moves or ends the press through
 * Begin, Drag and Release. ObjectAt picks the target across the canvases, and HandlerOf looks up
 * its handler afresh for each call, so one disabled during a press hears no more. Enabled
 * dispatchers share a list, whose front is the current one.
 */
#include "engine/ui/touch/EventDispatcher.h"

#include "engine/runtime/Module.h"
#include "engine/ui/layout/Canvas.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/ScrollView.h"
#include "engine/window/Screen.h"

namespace Engine {
namespace {

/// How far a finger may wander from where it came down, as a share of the screen's shorter side, and still tap. On a
/// phone a finger that goes farther is steering or scrolling, and whatever it lifts over was never meant: on a button
/// inside a list that can scroll, it scrolls the list.
constexpr float TapSlopOfShorterSide = 0.02f;

struct Dispatchers final : Module {
    // In the order they were enabled. The pointers are bare, so OnDisable has to take each one
    // out.
    std::vector<EventDispatcher*> enabled;
};

IPointerHandler* HandlerOf(const SceneObject* object) {
    if (!object) return nullptr;
    for (const auto& component : object->Components()) {
        auto* handler = dynamic_cast<IPointerHandler*>(component.get());
        if (handler && component->IsActiveAndEnabled()) return handler;
    }
    return nullptr;
}

SceneObject* TopmostIn(SceneObject& object, const WidgetSpace& space, Vec2 position) {
    const bool inside = space.Contains(position);
    // Children may reach outside their parent and still be hit, except under a scroll view, where
    // a touch outside its box finds nothing.
    if (!inside && object.Find<ScrollView>()) return nullptr;

    const auto& children = object.Children();
    // Later children are tried first, and children before their parent, so the first hit is the
    // topmost.
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        // Nested canvases are left to ObjectAt, which weighs them by their own sort order.
        if (!(*child)->ActiveSelf() || (*child)->Find<Canvas>()) continue;
        if (SceneObject* hit = TopmostIn(**child, Widget::SpaceOf(**child, space), position)) return hit;
    }
    if (!inside) return nullptr;
    // A handler that declines the touch lets it fall through to what lies beneath, even if its
    // widget blocks touches.
    if (const IPointerHandler* handler = HandlerOf(&object)) return handler->TakesTouchAt(position) ? &object : nullptr;
    const auto* widget = object.Find<Widget>();
    return widget && widget->Enabled() && widget->BlocksTouches() ? &object : nullptr;
}

}  // namespace

EventDispatcher* EventDispatcher::Current() {
    const auto& enabled = ModuleOf<Dispatchers>().enabled;
    return enabled.empty() ? nullptr : enabled.front();
}

SceneObject* EventDispatcher::ObjectAt(Vec2 position) {
    SceneObject* topmost = nullptr;
    int topOrder = 0;
    for (const Canvas* canvas : std::vector(Canvas::All())) {
        // Only a lower order is skipped, so among canvases of equal order the later one that is
        // hit wins.
        if (!canvas->TakesTouches() || (topmost && canvas->SortOrder() < topOrder)) continue;
        if (SceneObject* hit = TopmostIn(canvas->Object(), canvas->Space(), position)) {
            topmost = hit;
            topOrder = canvas->SortOrder();
        }
    }
    return topmost;
}

void EventDispatcher::Dispatch(TouchPhase phase, Vec2 position) {
    switch (phase) {
        case TouchPhase::Began:
            _dragging = false;
            Begin(ObjectAt(position), position);
            break;
        case TouchPhase::Moved: Drag(position); break;
        case TouchPhase::Ended: Release(position); break;
    }
}

void EventDispatcher::OnEnable() {
    ModuleOf<Dispatchers>().enabled.push_back(this);
}

void EventDispatcher::OnDisable() {
    std::erase(ModuleOf<Dispatchers>().enabled, this);
    // The pressed handler still gets its OnPointerUp, but no click.
    Begin(nullptr, _pressPosition);
}

void EventDispatcher::Begin(SceneObject* object, Vec2 position) {
    // `_pressed` already holds the new object when the old handler hears of the lift.
    if (IPointerHandler* previous = HandlerOf(std::exchange(_pressed, object).Get())) previous->OnPointerUp(position);
    _pressPosition = position;
    if (IPointerHandler* handler = HandlerOf(object)) handler->OnPointerDown(position);
}

void EventDispatcher::Drag(Vec2 position) {
    if (!_pressed) return;
    const float tapSlop = TapSlopOfShorterSide * float(std::min(Screen::Width(), Screen::Height()));
    // Once set it stays set until the next touch begins, so coming back to the start does not make
    // a tap again. On a 1080 by 1920 screen the limit is 21.6 pixels.
    _dragging = _dragging || glm::distance(position, _pressPosition) > tapSlop;
    if (auto* scroll = _pressed->FindInParents<ScrollView>();
        _dragging && scroll && _pressed->Find<Button>() && scroll->CanScroll()) {
        // The button is let go and the scroll view pressed at the original point, so the drag
        // below gives it the whole distance travelled so far.
        Begin(&scroll->Object(), _pressPosition);
    }
    if (IPointerHandler* handler = HandlerOf(_pressed.Get())) handler->OnDrag(position);
}

void EventDispatcher::Release(Vec2 position) {
    // Kept because Begin clears `_pressed`. The handler and the target are looked up after
    // OnPointerUp, so whatever that call changed can still prevent the click.
    const Ref<SceneObject> pressed = _pressed;
    Begin(nullptr, position);
    IPointerHandler* handler = HandlerOf(pressed.Get());
    if (handler && !_dragging && ObjectAt(position) == pressed.Get()) handler->OnPointerClick(position);
}

void StandardInputModule::OnEnable() {
    ListenWhileEnabled(Input::Touched(), [this](TouchPhase phase, Vec2 position) {
        EventDispatcher* dispatcher = EventDispatcher::Current();
        // Several modules may be listening at once; only the one beside the current dispatcher
        // passes the touch on.
        if (dispatcher && &dispatcher->Object() == &Object()) dispatcher->Dispatch(phase, position);
    });
}

}  // namespace Engine
