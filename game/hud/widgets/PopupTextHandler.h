#pragma once

#include "engine/ui/widgets/Label.h"
#include "game/effects/BounceEffector.h"

namespace Tarnwick {

/// The message that bounces into the middle of the screen and away again. A new one replaces the last.
class PopupTextHandler final : public BounceEffector {
public:
    static void Describe(TypeBuilder<PopupTextHandler>& type);

    void ShowText(const std::string& text, float seconds);

private:
    void OnCreate() override;
    Routine Show(float seconds);

    bool _startHidden = true;
    Ref<Label> _tmp;
    RoutineHandle _showing;
};

}  // namespace Tarnwick
