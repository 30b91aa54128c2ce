#pragma once

#include "foundation/audio/AudioInfo.h"
#include "game/stats/UISkillRow.h"

namespace Tarnwick {

/// The window with a row for each stat. It reports the levels that are bought there on the HUD's channel.
class UISkillWindow final : public Component {
public:
    static void Describe(TypeBuilder<UISkillWindow>& type);

    void Show();
    void Close() { _container->SetActive(false); }

private:
    void OnStart() override;
    void OnSkillLeveledUp(StatType type);

    Ref<SceneObject> _container;
    Ref<HudEventsChannel> _uiChannel;
    Ref<AudioInfo> _levelUpSfx;
    std::vector<Ref<UISkillRow>> _skillRows;
};

}  // namespace Tarnwick
