#pragma once

#include <memory>

#include "engine/core/Ref.h"

namespace Engine {

/// The points of a frame at which modules work, in the order in which they come.
enum class Phase {
    Input,        ///< Before any component.
    PhysicsStep,  ///< After the components' step: none, one or several times a frame.
    Navigation,   ///< After frame callbacks, routines and tweens.
    Animation,
    BeforeDraw,  ///< After the late-frame callbacks.
    Draw,
    AfterFrame,  ///< After destruction.
};

/// A part of the engine with state of its own, such as the physics world. The runtime makes each module when it is
/// first asked for, and destroys them in reverse order after the last scene object.
class Module : public Trackable {
public:
    virtual void Run(Phase /*phase*/) {}
};

namespace Detail {
/// Throws `std::logic_error` when there is no runtime.
void AdoptModule(std::unique_ptr<Module> module);
}  // namespace Detail

/// The running instance of a module. Main thread only.
template <class T>
T& ModuleOf() {
    static Ref<T> instance;
    if (!instance) {
        auto module = std::make_unique<T>();
        instance = *module;
        Detail::AdoptModule(std::move(module));
    }
    return *instance;
}

}  // namespace Engine
