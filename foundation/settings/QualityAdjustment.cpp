/*
 * Keeps the active scene object in step with the quality level, where a level is simply a position
 * in the list. Apply runs at start and again on each quality change while the component is
 * enabled.
 */
#include "foundation/settings/QualityAdjustment.h"

namespace HarnodLib {

void QualityAdjustment::Describe(TypeBuilder<QualityAdjustment>& type) {
    type.Field("qualityObjects", &QualityAdjustment::_qualityObjects)
        .Field("gameSettings", &QualityAdjustment::_gameSettings, Required{});
}

// Switches off the whole list first, because Apply only switches off the level it applied last,
// and that begins at -1.
void QualityAdjustment::OnCreate() {
    for (int level = 0; level < std::ssize(_qualityObjects); ++level) SetLevelActive(level, false);
}

void QualityAdjustment::Apply() {
    SetLevelActive(_lastQuality, false);
    _lastQuality = _gameSettings->Quality();
    SetLevelActive(_lastQuality, true);
}

// A level outside the list, such as the initial -1, or an empty entry is passed over.
void QualityAdjustment::SetLevelActive(int level, bool active) const {
    if (level >= 0 && level < std::ssize(_qualityObjects) && _qualityObjects[level]) {
        _qualityObjects[level]->SetActive(active);
    }
}

void UpdateCameraRendering::Describe(TypeBuilder<UpdateCameraRendering>& type) {
    type.Field("gameSettings", &UpdateCameraRendering::_gameSettings, Required{});
}

}  // namespace HarnodLib
