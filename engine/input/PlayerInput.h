#pragma once

#include <map>

#include "engine/content/DataAsset.h"
#include "engine/input/Input.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Named maps of named actions, each bound to the path of a control: `maps: {Player: {Move: Stick}}`.
struct InputActions final : DataAsset {
    static void Describe(TypeBuilder<InputActions>& type);

    std::map<std::string, std::map<std::string, std::string>> maps;
};

/// One action of a map, with the value it last reported.
struct InputAction {
    std::string name;
    Vec2 value{0.f};
};

/// Reports every change of the actions in its current map. An action reads zero while the map or the component is
/// disabled, and takes up its control's value again afterwards; both count as changes.
class PlayerInput final : public Component {
public:
    static void Describe(TypeBuilder<PlayerInput>& type);

    const std::string& CurrentMap() const { return _map; }
    /// The new map starts enabled. Throws `std::invalid_argument` when there is none of that name.
    void SwitchActionMap(const std::string& name);
    bool IsMapEnabled() const { return _mapEnabled; }
    void SetMapEnabled(bool enabled);

    Event<const InputAction&> ActionTriggered;

private:
    struct BoundAction {
        InputAction action;
        InputControl* control;
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void ReportChanges();

    Ref<InputActions> _actions;
    std::string _map;
    std::vector<BoundAction> _bound;
    bool _mapEnabled = true;
    bool _listening = false;
};

}  // namespace Engine
