/*
 * Adds up frame time until it reaches the interval, then prunes and ticks the whole list in one
 * pass.
 */
#include "game/utilities/CustomUpdateCaller.h"

namespace Tarnwick {

void CustomUpdateCaller::Describe(TypeBuilder<CustomUpdateCaller>& type) {
    type.Field("updateTickTime", &CustomUpdateCaller::UpdateTickTime);
}

void CustomUpdateCaller::AddUpdater(ICustomUpdate* updater) {
    if (updater) _customUpdaters.emplace_back(updater);
}

bool CustomUpdateCaller::RemoveUpdater(ICustomUpdate* updater) {
    const auto found = std::ranges::find(_customUpdaters, updater, &Ref<ICustomUpdate>::Get);
    if (!updater || found == _customUpdaters.end()) return false;
    _customUpdaters.erase(found);
    return true;
}

void CustomUpdateCaller::OnUpdate() {
    _currTickTime += Time::Delta();
    if (_currTickTime < UpdateTickTime) return;
    // Time beyond the interval is dropped, not carried over: with an interval of 0.1 and frames of
    // 0.04, a pass comes every 0.12 seconds.
    _currTickTime = 0.f;
    std::erase(_customUpdaters, Ref<ICustomUpdate>());
    for (const auto& updater : std::vector(_customUpdaters)) updater->CustomUpdate();
}

}  // namespace Tarnwick
