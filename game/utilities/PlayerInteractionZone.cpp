/*
 * Turns trigger callbacks, a direct physics query and switching off into enter and exit events,
 * with one flag that says whether the player is inside. OnTriggerEnter raises only while the flag
 * is clear, and Leave only when it was set, so repeated callbacks give one event.
 * ScanZoneForPlayer raises entry whatever the flag was.
 */
#include "game/utilities/PlayerInteractionZone.h"

#include "engine/physics/Physics.h"
#include "game/utilities/Tags.h"

namespace Tarnwick {

void PlayerInteractionZone::Describe(TypeBuilder<PlayerInteractionZone>& type) {
    using Self = PlayerInteractionZone;
    type.Field("isBox", &Self::_isBox)
        .Field("hasGraphics", &Self::_hasGraphics)
        .Field("scaleOnEnterTransform", &Self::_scaleOnEnterTransform)
        .Field("scaleOnEnterAmount", &Self::_scaleOnEnterAmount)
        .Field("scaleOnEnterDuration", &Self::_scaleOnEnterDuration);
}

void PlayerInteractionZone::SetEnabled(bool enabled) {
    if (Area().Enabled() == enabled) return;
    Area().SetEnabled(enabled);
    // The collider changes first, so an exit handler already sees the zone in its new state.
    Leave();
}

void PlayerInteractionZone::ScanZoneForPlayer() {
    const Vec3 center = Object().Position() + Area().Center();
    // The box is given half its size: a width of 4 reaches 2 to each side of the centre.
    const Volume volume = _isBox ? Volume::Box(center, Object().Get<BoxCollider>().Size() * 0.5f, Object().Rotation())
                                 : Volume::Sphere(center, Object().Get<SphereCollider>().Radius());
    const auto isPlayer = [](const Collider* collider) { return collider->HasTag(Tags::Player); };
    if (!std::ranges::any_of(Physics::Overlap(volume), isPlayer)) return Leave();
    _isPlayerInArea = true;
    PlayerEntered.Raise();
}

Collider& PlayerInteractionZone::Area() const {
    if (_isBox) return Object().Get<BoxCollider>();
    return Object().Get<SphereCollider>();
}

void PlayerInteractionZone::OnTriggerEnter(Collider& other) {
    if (_isPlayerInArea || !other.HasTag(Tags::Player)) return;
    _isPlayerInArea = true;
    PlayerEntered.Raise();
    if (_hasGraphics) _enterScaleTween.Play(*_scaleOnEnterTransform, _scaleOnEnterAmount, _scaleOnEnterDuration);
}

void PlayerInteractionZone::OnTriggerExit(Collider& other) {
    if (other.HasTag(Tags::Player)) Leave();
}

void PlayerInteractionZone::Leave() {
    // The flag is cleared before the event, so a handler reads the player as gone and a nested
    // call raises nothing.
    if (std::exchange(_isPlayerInArea, false)) PlayerExited.Raise();
}

}  // namespace Tarnwick
