/*
 * Opens the rows together, and answers a level paid for in one of them with a report on the
 * channel, a sound and a redraw.
 */
#include "game/stats/UISkillWindow.h"

#include "game/core/GameManager.h"

namespace Tarnwick {

void UISkillWindow::Describe(TypeBuilder<UISkillWindow>& type) {
    type.Field("container", &UISkillWindow::_container, Required{})
        .Field("uiChannel", &UISkillWindow::_uiChannel, Required{})
        .Field("levelUpSfx", &UISkillWindow::_levelUpSfx, Required{})
        .Field("skillRows", &UISkillWindow::_skillRows);
}

void UISkillWindow::Show() {
    _container->SetActive(true);
    for (const auto& row : _skillRows) row->Show();
}

void UISkillWindow::OnStart() {
    for (const auto& row : _skillRows) row->SkillLeveledUpEvent.Subscribe(this, &UISkillWindow::OnSkillLeveledUp);
    Close();
}

void UISkillWindow::OnSkillLeveledUp(StatType type) {
    // Raised before the redraw, so that a level changed during this call is what the rows read.
    _uiChannel->StatLeveledUp.Raise(type);
    GameManager::Instance()->PlayDefaultSound(_levelUpSfx);
    // The coins spent may change what the other rows can afford.
    for (const auto& row : _skillRows) row->Show();
}

}  // namespace Tarnwick
