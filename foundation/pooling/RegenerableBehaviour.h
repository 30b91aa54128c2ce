#pragma once

#include "foundation/Foundation.h"

namespace HarnodLib {

/// An object that is put to use and set aside again and again, instead of being created and destroyed.
class RegenerableBehaviour : public Component {
public:
    bool IsActive() const { return _active; }

    /// Does nothing while it is in use.
    void Generate(Vec3 position, Quat rotation, SceneObject* parent) {
        if (std::exchange(_active, true)) return;
        Object().SetPositionAndRotation(position, rotation);
        Object().SetParent(parent);
        OnGenerate();
    }

    /// Does nothing unless it is in use.
    void Dispose() {
        if (!std::exchange(_active, false)) return;
        OnDispose();
        OnDisposedEvent.Raise(*this);
    }

    Event<RegenerableBehaviour&> OnDisposedEvent;

private:
    virtual void OnGenerate() {}
    virtual void OnDispose() {}

    bool _active = false;
};

}  // namespace HarnodLib
