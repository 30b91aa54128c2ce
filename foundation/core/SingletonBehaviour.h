#pragma once

#include "foundation/Foundation.h"

namespace HarnodLib {

/// Makes a component the one reachable instance of its class `T`. The first one created registers itself, and
/// survives scene loads unless its object has a parent. Any other destroys its own object.
template <class T>
class SingletonBehaviour : public Component {
public:
    /// False while there is none.
    static Ref<T> Instance() { return _instance; }

protected:
    /// A class that overrides this calls it first.
    void OnCreate() override {
        if (_instance) {
            EngineLog::Error("The instance of T is already exist, this instance will by destroyed...");
            // Disabled, so that it subscribes to nothing and starts nothing in the frame that it has left.
            SetEnabled(false);
            Object().Destroy();
            return;
        }
        _instance = static_cast<T*>(this);
        if (!Object().Parent()) Object().SurviveSceneLoads();
    }

private:
    static inline Ref<T> _instance;
};

}  // namespace HarnodLib
