/*
 * Registers the sound list and the animation callbacks by name, and plays a listed sound through
 * the game manager.
 */
#include "game/player/CharacterAnimatorProxy.h"

#include "game/core/GameManager.h"

namespace Tarnwick {

void CharacterAnimatorProxy::Describe(TypeBuilder<CharacterAnimatorProxy>& type) {
    type.Field("sounds", &CharacterAnimatorProxy::_sounds)
        .Method("DoAttack", &CharacterAnimatorProxy::DoAttack)
        .Method("Drink", &CharacterAnimatorProxy::Drink)
        .Method("PlaySound", &CharacterAnimatorProxy::PlaySound);
}

void CharacterAnimatorProxy::PlaySound(int index) {
    // With three sounds, 0 to 2 play, while -1 and 3 do nothing.
    if (index >= 0 && index < std::ssize(_sounds)) GameManager::Instance()->PlayDefaultSound(_sounds[index]);
}

}  // namespace Tarnwick
