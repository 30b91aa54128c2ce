#pragma once

#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/touch/IPointerHandler.h"

namespace Engine {

/// Hands the finger to the topmost widget under it, whatever the time scale. A press that stays where it came down and
/// lifts over what it pressed is a tap, and clicks; one that has wandered farther than a tap may is a drag, and clicks
/// nothing wherever it lifts. Of several enabled dispatchers the first is the current one and the others wait; with
/// none, the UI takes no touches.
class EventDispatcher final : public Component {
public:
    /// Null when none is enabled.
    static EventDispatcher* Current();
    /// The object whose widget a touch at that position would land on, or null.
    static SceneObject* ObjectAt(Vec2 position);

    void Dispatch(TouchPhase phase, Vec2 position);
    /// Whether the finger that is down has gone too far to tap.
    bool IsDragging() const { return _dragging; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void Begin(SceneObject* object, Vec2 position);
    void Drag(Vec2 position);
    void Release(Vec2 position);

    Ref<SceneObject> _pressed;
    Vec2 _pressPosition{0.f};
    bool _dragging = false;
};

/// Feeds the finger to the dispatcher on its object, while that is the current one.
class StandardInputModule final : public Component {
private:
    void OnEnable() override;
};

}  // namespace Engine
