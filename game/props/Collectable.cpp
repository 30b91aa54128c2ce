/*
 * Carries out a pick-up: the optional effect and sound, then the subclass's own part, then the
 * object's end and the event.
 */
#include "game/props/Collectable.h"

namespace Tarnwick {

void Collectable::Describe(TypeBuilder<Collectable>& type) {
    type.Field("audioChannel", &Collectable::_audioChannel, Required{})
        .Field("audioConfig", &Collectable::_audioConfig, Required{})
        .Field("pickupSfx", &Collectable::_pickupSfx)
        .Field("pickupVfx", &Collectable::_pickupVfx)
        .Field("vfxSpawnPoint", &Collectable::_vfxSpawnPoint, Required{});
}

void Collectable::PickUp() {
    // Sets the flag and tests its old value in one step, so a second touch gives nothing.
    if (std::exchange(_pickedUp, true)) return;
    if (_pickupVfx) _pickupVfx.Instantiate(_vfxSpawnPoint->Position());
    if (_pickupSfx) _audioChannel->Play(_pickupSfx, _audioConfig, Object().Position());
    OnPickedUp();
    Object().Destroy();
    PickedUpEvent.Raise(*this);
}

}  // namespace Tarnwick
