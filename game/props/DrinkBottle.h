#pragma once

#include "foundation/audio/AudioInfo.h"
#include "game/Game.h"

namespace Tarnwick {

/// The bottle in the player's hand, which holds one of three drinks. As he drinks, its sign comes up over him with the
/// sound of the power-up that it matches, since a machine that only takes coins gives no clue of what it sold.
class DrinkBottle final : public Component {
public:
    enum class Type { Heal, Shield, Speed };

    /// What is made on the player and heard when he drinks one type.
    struct Sign {
        static void Describe(TypeBuilder<Sign>& type);

        Template<> effect;
        Ref<AudioInfo> sound;
    };

    static void Describe(TypeBuilder<DrinkBottle>& type);

    void SetType(Type type) { _type = type; }
    void ActivateEffect() const;

private:
    void ShowSign() const;

    Type _type = Type::Shield;
    float _invincibleTime = 0.f;
    float _speedMultiplier = 1.f;
    float _speedupTime = 0.f;
    /// One for each type, in the order of `Type`, or none.
    std::vector<Sign> _signs;
};

}  // namespace Tarnwick
