#pragma once

#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Label.h"
#include "foundation/audio/AudioEventChannel.h"
#include "game/hud/HudEventsChannel.h"

namespace Tarnwick {

/// The wheel of a won match. The player stops its cursor, a video starts, and the match's coins are multiplied by the
/// segment under the cursor: at once, and at most once until the wheel is rebooted.
class UIFortuneWheel final : public Component {
public:
    struct WheelElement {
        static void Describe(TypeBuilder<WheelElement>& type);

        Ref<Label> Text;
        int Multiplier = 1;
    };

    static constexpr const char* PlacementString = "RV_CoinWheel";

    static void Describe(TypeBuilder<UIFortuneWheel>& type);

    /// The segment, from 0 to 7, under a cursor at that angle. The first is centred on 0 degrees.
    static int GetPrizeIndex(float angle);

    /// Sets it spinning again from where it stands.
    void Reboot();
    void ShowWheel();
    void StopWheel();
    bool IsStopping() const { return _stopping; }

private:
    void OnCreate() override { Reboot(); }
    void OnUpdate() override;
    void ShowChoice(int choice);
    void HandleStop();

    float _rotationSpeed = 480.f;
    bool _instantStop = true;
    float _rotationDrag = 150.f;
    Ref<SceneObject> _cursorCenter;
    std::vector<WheelElement> _prizeText;
    Ref<TextStyle> _whiteTextMaterial;
    Ref<TextStyle> _goldenTextMaterial;
    Ref<SceneObject> _wheelBackObject;
    Ref<Label> _multiplierIndicatorText;
    Ref<Label> _newTotalText;
    Ref<Button> _spinButton;
    Ref<Label> _multiplierIndicatorTextButton;
    Ref<Label> _multipliedPrizeIndicatorTextButton;
    Ref<SceneObject> _deactivateOnWinPrize;
    Template<> _coinBlastPrefab;
    Ref<HudEventsChannel> _uiChannel;
    Ref<AudioEventChannel> _sfxUIChannel;
    Ref<AudioConfig> _sfxUIConfig;
    Ref<AudioInfo> _sfxClick;
    Ref<AudioInfo> _sfxOnTick;
    Ref<AudioInfo> _sfxOnWheelStop;

    float _angle = 0.f;
    float _angularSpeed = 0.f;
    bool _stopping = false;
    bool _stopped = false;
    int _previousChoice = 0;
};

}  // namespace Tarnwick
