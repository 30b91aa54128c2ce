/*
 * Takes an element out of a level by switching parts of it off rather than destroying it, with no
 * way back here.
 */
#include "game/levels/LevelDeactivableElement.h"

#include "engine/physics/Collider.h"
#include "engine/rendering/MeshRenderer.h"

namespace Tarnwick {

void LevelDeactivableElement::Describe(TypeBuilder<LevelDeactivableElement>& type) {
    type.Field("deactivationChance", &LevelDeactivableElement::_deactivationChance)
        .Field("axePoints", &LevelDeactivableElement::_axePoints)
        .Field("freePositionsReplace", &LevelDeactivableElement::_freePositionsReplace)
        .Field("childrenToDeactivate", &LevelDeactivableElement::_childrenToDeactivate)
        .Check([](const LevelDeactivableElement& self) { return self._deactivationChance >= 0.0001f; },
               "deactivationChance must be at least 0.0001");
}

void LevelDeactivableElement::Deactivate() {
    if (std::exchange(_isDeactivated, true)) return;
    // The object itself stays active, so children that are not listed in _childrenToDeactivate are
    // left as they are. Either component may be absent.
    if (auto* renderer = Object().Find<MeshRenderer>()) renderer->SetEnabled(false);
    if (auto* collider = Object().Find<Collider>()) collider->SetEnabled(false);
    for (const auto& child : _childrenToDeactivate) child->SetActive(false);
}

// The randomiser's DeactivateElements calls Deactivate directly, so this chance plays no part in
// its choice.
void LevelDeactivableElement::DeactivateWithChance() {
    if (Random().Range(0.f, 1.f) <= _deactivationChance) Deactivate();
}

}  // namespace Tarnwick
