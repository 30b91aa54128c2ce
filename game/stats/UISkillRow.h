#pragma once

#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Label.h"
#include "game/hud/HudEventsChannel.h"

namespace Tarnwick {

/// One stat in the skills window. It sells the next level for coins or, from a certain game level on, for a video.
class UISkillRow final : public Component {
public:
    static void Describe(TypeBuilder<UISkillRow>& type);

    StatType Stat() const { return _skillType; }
    void Show();
    void UpdateCostAvailability() { Show(); }
    void LevelUpSkill(bool withAd);

    /// A level has been paid for.
    Event<StatType> SkillLeveledUpEvent;

private:
    void OnEnable() override;

    StatType _skillType = StatType::Hp;
    Color _canPurchaseColor;
    Color _cantPurchaseColor;
    Ref<Label> _lvlText;
    Ref<Button> _purchaseWithCoinsBtn;
    Ref<SceneObject> _cantSeeAdImage;
    Ref<Button> _watchAdBtn;
    Ref<SceneObject> _maxedText;
    Ref<Label> _cantSeeAdText;
    Ref<Label> _costText;
    Ref<HudEventsChannel> _uiChannel;
    int _cost = 0;
    bool _shouldShowAdBtn = false;
};

}  // namespace Tarnwick
