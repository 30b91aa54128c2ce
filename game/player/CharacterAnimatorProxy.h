#pragma once

#include "foundation/audio/AudioEventChannel.h"
#include "game/Game.h"

namespace Tarnwick {

/// Turns the events of a character's clips into the game's: the hit frame, the moment of drinking, and sounds.
class CharacterAnimatorProxy final : public Component {
public:
    static void Describe(TypeBuilder<CharacterAnimatorProxy>& type);

    void DoAttack() { PerformAttackEvent.Raise(); }
    void Drink() { DrinkEvent.Raise(); }
    /// An index outside the list plays nothing.
    void PlaySound(int index);

    Event<> PerformAttackEvent;
    Event<> DrinkEvent;

private:
    std::vector<Ref<AudioInfo>> _sounds;
};

}  // namespace Tarnwick
