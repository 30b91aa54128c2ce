#pragma once

#include "game/Game.h"

namespace Tarnwick {

/// The bottle in the player's hand, which holds one of three drinks.
class DrinkBottle final : public Component {
public:
    enum class Type { Heal, Shield, Speed };

    static void Describe(TypeBuilder<DrinkBottle>& type);

    void SetType(Type type) { _type = type; }
    void ActivateEffect() const;

private:
    Type _type = Type::Shield;
    float _invincibleTime = 0.f;
    float _speedMultiplier = 1.f;
    float _speedupTime = 0.f;
};

}  // namespace Tarnwick
