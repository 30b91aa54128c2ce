/*
 * The constructor adds the dispatcher and input module before a derived fixture calls `Show`,
 * which fills `root` and starts recording clicks by object name.
 */
#pragma once

#include "engine/ui/touch/EventDispatcher.h"
#include "engine/ui/widgets/Button.h"
#include "engine/window/Screen.h"
#include "tests/support/EngineTest.h"

namespace Engine {

/// A runtime whose UI takes touches. `Show` makes the template "Ui" and records its buttons' clicks.
class UiTest : public EngineTest {
protected:
    UiTest() {
        SceneObject& events = SceneObject::Create("Events");
        events.Add<EventDispatcher>();
        events.Add<StandardInputModule>();
    }

    void Show(std::string_view content) {
        AddContent(content);
        root = Template<>("Ui").Instantiate();
        // Inactive objects are included, so a button that is shown later is recorded too.
        for (Button* button : root->FindAllInChildren<Button>(true)) {
            button->Clicked.Subscribe(button, [this, button] { clicks.push_back(button->Object().Name()); });
        }
    }

    // Works only after `Show`, and the name must belong to a descendant of `root` that has a `T`.
    template <class T = Widget>
    T& Named(std::string_view name) const {
        return root->FindDescendant(name)->Get<T>();
    }

    Ref<SceneObject> root;
    std::vector<std::string> clicks;
};

}  // namespace Engine
