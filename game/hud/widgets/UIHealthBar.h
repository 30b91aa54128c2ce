#pragma once

#include "engine/rendering/Curve.h"
#include "engine/ui/widgets/Graphic.h"
#include "game/Game.h"

namespace Tarnwick {

/// The small bar over the player or a building.
class UIHealthBar final : public Component {
public:
    static void Describe(TypeBuilder<UIHealthBar>& type);

    /// Keeps the health shown so far, unless it is to be filled. A maximum of 0 or less is ignored.
    void SetMaxHealth(float maxHealth, bool fillToMax);
    void SetHealth(float health);
    void SetActive(bool active) { _bar->SetActive(active); }
    /// From 0 to 1.
    float Fill() const { return _fill->FillAmount(); }

private:
    void OnCreate() override { ShowFill(1.f); }
    void OnStart() override;
    void ShowFill(float fill);

    bool _hideWhenFull = false;
    Gradient _gradient;
    Ref<SceneObject> _bar;
    Ref<Graphic> _fill;
    float _maxHealth = 1.f;
};

}  // namespace Tarnwick
