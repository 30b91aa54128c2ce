/*
 * Holds an on/off state and keeps exactly one of two objects active to show it. A press flips the
 * state and tells the listeners, while other code can set it silently.
 */
#pragma once

#include "foundation/Foundation.h"

namespace HarnodLib {

/// An on/off switch that shows one of two objects.
class UiToggle final : public Component {
public:
    static void Describe(TypeBuilder<UiToggle>& type) {
        type.Field("toggleOn", &UiToggle::_toggleOn, Required{})
            .Field("toggleOff", &UiToggle::_toggleOff, Required{})
            .Field("state", &UiToggle::_state)
            .Method("ChangeToggleState", &UiToggle::ChangeToggleState);
    }

    /// Does not raise the event.
    void SetToggle(bool value) {
        _state = value;
        _toggleOn->SetActive(_state);
        _toggleOff->SetActive(!_state);
    }

    void ChangeToggleState() {
        // Comes before the event, so listeners find the new state already shown.
        SetToggle(!_state);
        ValueChanged.Raise(_state);
    }

    Event<bool> ValueChanged;

private:
    // Brings both objects in line with the initial state, whichever of them was active before.
    void OnCreate() override { SetToggle(_state); }

    Ref<SceneObject> _toggleOn;
    Ref<SceneObject> _toggleOff;
    bool _state = false;
};

}  // namespace HarnodLib
