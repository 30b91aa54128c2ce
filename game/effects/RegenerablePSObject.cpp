/*
 * Waits out the effect's total duration in a routine and then disposes; OnDispose stops both the
 * effect and the routines.
 */
#include "game/effects/RegenerablePSObject.h"

#include "game/utilities/StaticUtilities.h"

namespace Tarnwick {

void RegenerablePSObject::OnDispose() {
    Object().Get<ParticleSystem>().Stop();
    StopAllRoutines();
}

Routine RegenerablePSObject::PlayOnce() {
    auto& ps = Object().Get<ParticleSystem>();
    ps.Play();
    co_await Seconds(StaticUtilities::GetTotalDuration(ps, -1));
    Dispose();
}

}  // namespace Tarnwick
