/*
 * Keeps a row of images as long as the total, enables the first `current` of them and writes the
 * same count as text. The row begins with the unit from the scene, which is also the pattern for
 * the others.
 */
#include "game/hud/widgets/UILevelProgressBarControllerOld.h"

namespace Tarnwick {

void UILevelProgressBarControllerOld::Describe(TypeBuilder<UILevelProgressBarControllerOld>& type) {
    using Self = UILevelProgressBarControllerOld;
    type.Field("singleProgressUnit", &Self::_singleProgressUnit, Required{})
        .Field("container", &Self::_container, Required{})
        .Field("progressContainer", &Self::_progressContainer, Required{})
        .Field("lvlText", &Self::_lvlText, Required{})
        .Field("progressText", &Self::_progressText, Required{});
}

void UILevelProgressBarControllerOld::SetNewLevel(int level, int total, int current) {
    _lvlText->SetText(fmt::format("Lv. {0}", level));
    SetNewTotalProgress(total, current);
}

void UILevelProgressBarControllerOld::SetNewTotalProgress(int total, int current) {
    // A total of at least 1 also keeps the first unit from being destroyed below; later units
    // still copy their name, sprite and colour from it.
    if (total <= 0 || total == std::ssize(_progressUnits)) return;
    while (std::ssize(_progressUnits) > total) {
        _progressUnits.back()->Object().Destroy();
        _progressUnits.pop_back();
    }
    while (std::ssize(_progressUnits) < total) {
        auto& unit = SceneObject::Create(_singleProgressUnit->Object().Name(), _progressContainer.Get()).Add<Image>();
        unit.SetSprite(_singleProgressUnit->GetSprite());
        unit.SetColor(_singleProgressUnit->GetColor());
        _progressUnits.emplace_back(unit);
    }
    SetProgress(current);
}

void UILevelProgressBarControllerOld::SetProgress(int progress) {
    _currProgress = progress;
    // With 5 units and a progress of 2, units 0 and 1 are enabled and the text reads "2/5".
    for (int i = 0; i < std::ssize(_progressUnits); ++i) _progressUnits[i]->SetEnabled(i < _currProgress);
    _progressText->SetText(fmt::format("{0}/{1}", _currProgress, _progressUnits.size()));
}

void UILevelProgressBarControllerOld::SetMaxed() {
    _lvlText->SetText("MAX");
    SetNewTotalProgress(1, 1);
    // Needed when the row already has one unit, because the call above then returns before it sets
    // the progress.
    SetProgress(1);
}

}  // namespace Tarnwick
