/*
 * Shows health as a fill fraction, and keeps no health value of its own: it is worked back from
 * the fill and `_maxHealth`.
 */
#include "game/hud/widgets/UIHealthBar.h"

namespace Tarnwick {

void UIHealthBar::Describe(TypeBuilder<UIHealthBar>& type) {
    type.Field("hideWhenFull", &UIHealthBar::_hideWhenFull)
        .Field("gradient", &UIHealthBar::_gradient)
        .Field("bar", &UIHealthBar::_bar, Required{})
        .Field("fill", &UIHealthBar::_fill, Required{});
}

void UIHealthBar::SetMaxHealth(float maxHealth, bool fillToMax) {
    if (maxHealth <= 0.f) return;
    // Needs the old maximum, so it comes before the assignment. At 80 of 100, a new maximum of 200
    // gives 0.8 * 100 = 80, and the fill drops to 0.4.
    const float health = fillToMax ? maxHealth : Fill() * _maxHealth;
    _maxHealth = maxHealth;
    SetHealth(health);
}

void UIHealthBar::SetHealth(float health) {
    ShowFill(health / _maxHealth);
    if (_hideWhenFull) SetActive(Fill() < 1.f);
}

void UIHealthBar::OnStart() {
    if (_hideWhenFull) SetActive(Fill() < 1.f);
}

void UIHealthBar::ShowFill(float fill) {
    _fill->SetFillAmount(fill);
    if (!_gradient.IsEmpty()) _fill->SetColor(_gradient.Evaluate(Fill()));
}

}  // namespace Tarnwick
