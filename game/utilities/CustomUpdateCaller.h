#pragma once

#include "game/Game.h"

namespace Tarnwick {

/// Logic that need not run every frame. A component implements it.
class ICustomUpdate {
public:
    virtual ~ICustomUpdate() = default;
    virtual void CustomUpdate() = 0;
};

/// Ticks its updaters, in the order in which they were added, at most every `UpdateTickTime` seconds of game time.
/// A pass goes over the list as it was when it began; updaters that have been destroyed drop out.
class CustomUpdateCaller : public Component {
public:
    static void Describe(TypeBuilder<CustomUpdateCaller>& type);

    /// Ignores null. One that is added twice is ticked twice.
    void AddUpdater(ICustomUpdate* updater);
    /// Removes the first occurrence; false when there is none.
    bool RemoveUpdater(ICustomUpdate* updater);
    void ClearUpdaterList() { _customUpdaters.clear(); }
    const std::vector<Ref<ICustomUpdate>>& UpdatersList() const { return _customUpdaters; }

    float UpdateTickTime = 0.f;

private:
    void OnUpdate() override;

    std::vector<Ref<ICustomUpdate>> _customUpdaters;
    float _currTickTime = 0.f;
};

/// Ticks the updater on its own object, for an enemy that no manager has spawned.
class AutoCustomUpdateCaller final : public CustomUpdateCaller {
public:
    static void Describe(TypeBuilder<AutoCustomUpdateCaller>& type) { type.Base<CustomUpdateCaller>(); }

private:
    void OnStart() override { AddUpdater(Object().Find<ICustomUpdate>()); }
};

}  // namespace Tarnwick
