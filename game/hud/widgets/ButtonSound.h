#pragma once

#include "engine/ui/widgets/Button.h"
#include "game/core/GameManager.h"

namespace Tarnwick {

/// Plays a sound when the button on its object is clicked.
class ButtonSound final : public Component {
public:
    static void Describe(TypeBuilder<ButtonSound>& type) { type.Field("sound", &ButtonSound::_sound, Required{}); }

private:
    void OnEnable() override {
        ListenWhileEnabled(Object().Get<Button>().Clicked,
                           [this] { GameManager::Instance()->PlayDefaultSound(_sound); });
    }

    Ref<AudioInfo> _sound;
};

}  // namespace Tarnwick
