#pragma once

#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Label.h"
#include "game/Game.h"

namespace Tarnwick {

/// The earlier turret sign: a row of units that light up one by one.
class UILevelProgressBarControllerOld final : public Component {
public:
    static void Describe(TypeBuilder<UILevelProgressBarControllerOld>& type);

    void SetNewLevel(int level, int total, int current);
    /// Does nothing when `total` is not positive, or is the number of units already.
    void SetNewTotalProgress(int total, int current);
    void SetProgress(int progress);
    void SetMaxed();
    void SetVisibile(bool visible) { _container->SetActive(visible); }

private:
    void OnCreate() override { _progressUnits = {_singleProgressUnit}; }

    Ref<Image> _singleProgressUnit;
    Ref<SceneObject> _container;
    Ref<SceneObject> _progressContainer;
    Ref<Label> _lvlText;
    Ref<Label> _progressText;
    std::vector<Ref<Image>> _progressUnits;
    int _currProgress = 0;
};

}  // namespace Tarnwick
