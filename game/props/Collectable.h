#pragma once

#include "foundation/audio/AudioEventChannel.h"
#include "game/Game.h"

namespace Tarnwick {

/// Something that the player takes by touching it, once. Its trigger, tagged "Collectable", is on a child.
class Collectable : public Component {
public:
    static void Describe(TypeBuilder<Collectable>& type);

    /// The index of the item position that it lies on, or -1.
    int Id() const { return _id; }
    void AssignId(int id) { _id = id; }
    /// May be asked of a template's prototype.
    virtual bool CanBeSpawned() const { return true; }

    /// Gives its effect to the player and destroys its object.
    void PickUp();

    Event<Collectable&> PickedUpEvent;

private:
    virtual void OnPickedUp() = 0;

    Ref<AudioEventChannel> _audioChannel;
    Ref<AudioConfig> _audioConfig;
    Ref<AudioInfo> _pickupSfx;
    Template<> _pickupVfx;
    Ref<SceneObject> _vfxSpawnPoint;

    bool _pickedUp = false;
    int _id = -1;
};

/// A collectable of which only one, of each type `C`, should lie about at a time.
template <class C>
class CollectableUnique : public Collectable {
public:
    bool CanBeSpawned() const final { return !s_spawnedOne; }

private:
    virtual void OnPickedUpUnique() = 0;

    void OnCreate() final {
        if (s_spawnedOne) return EngineLog::Error("There should not be more than 1 shield spawned!");
        s_spawnedOne = this;
    }
    void OnPickedUp() final {
        s_spawnedOne = nullptr;
        OnPickedUpUnique();
    }

    static inline Ref<Collectable> s_spawnedOne;
};

}  // namespace Tarnwick
