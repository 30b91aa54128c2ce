/*
 * Binds the actions of one map to input controls and raises an event when the value that an action
 * reads has changed. A control's own change, a map being switched on or off and the component
 * being enabled or disabled all end in the same comparison with the value last reported.
 */
#include "engine/input/PlayerInput.h"

namespace Engine {

void InputActions::Describe(TypeBuilder<InputActions>& type) {
    type.Field("maps", &InputActions::maps, Required{});
}

void PlayerInput::Describe(TypeBuilder<PlayerInput>& type) {
    type.Field("actions", &PlayerInput::_actions, Required{}).Field("defaultMap", &PlayerInput::_map, Required{});
}

void PlayerInput::SwitchActionMap(const std::string& name) {
    const auto map = _actions->maps.find(name);
    if (map == _actions->maps.end()) throw std::invalid_argument(fmt::format("There is no action map \"{}\"", name));

    // Done while the old actions are still bound, so that one held at (1, 0) reports zero before
    // it is dropped.
    SetMapEnabled(false);
    for (const BoundAction& bound : _bound) bound.control->Changed.Unsubscribe(this);
    _bound.clear();
    _map = name;
    for (const auto& [action, path] : map->second) {
        _bound.push_back({{action}, &Input::Control(path)});
        _bound.back().control->Changed.Subscribe(this, &PlayerInput::ReportChanges);
    }
    // New actions start at zero, so a control that is already held is reported here.
    SetMapEnabled(true);
}

void PlayerInput::SetMapEnabled(bool enabled) {
    _mapEnabled = enabled;
    ReportChanges();
}

void PlayerInput::OnCreate() {
    SwitchActionMap(_map);
}

void PlayerInput::OnEnable() {
    _listening = true;
    ReportChanges();
}

void PlayerInput::OnDisable() {
    _listening = false;
    ReportChanges();
}

void PlayerInput::ReportChanges() {
    // By index and with a copy, since a listener may switch maps.
    for (std::size_t i = 0; i < _bound.size(); ++i) {
        const Vec2 value = _listening && _mapEnabled ? _bound[i].control->value : Vec2(0.f);
        if (value == _bound[i].action.value) continue;
        _bound[i].action.value = value;
        ActionTriggered.Raise(InputAction(_bound[i].action));
    }
}

}  // namespace Engine
