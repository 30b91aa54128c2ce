/*
 * Sets the label's text and runs one routine that bounces it in, waits, and bounces it away.
 */
#include "game/hud/widgets/PopupTextHandler.h"

namespace Tarnwick {

void PopupTextHandler::Describe(TypeBuilder<PopupTextHandler>& type) {
    type.Base<BounceEffector>().Field("startHidden", &PopupTextHandler::_startHidden);
}

void PopupTextHandler::ShowText(const std::string& text, float seconds) {
    _tmp->SetText(text);
    // Restarting drops the earlier wait, which would otherwise send the new message away too soon.
    RestartRoutine(_showing, Show(seconds));
}

void PopupTextHandler::OnCreate() {
    BounceEffector::OnCreate();
    _tmp = Object().Get<Label>();
    if (_startHidden) Object().SetLocalScale(0.f);
}

Routine PopupTextHandler::Show(float seconds) {
    Bounce();
    co_await Seconds(seconds);
    BounceAndDisappear();
}

}  // namespace Tarnwick
