#pragma once

#include "engine/Engine.h"
#include "platform/Parameters.h"

/// The publisher's ads and analytics SDK, built on the engine and the service layer. Its sources use their names as
/// their own; its headers name them in full.
namespace Karvo {

using Parameters = ::Platform::Parameters;

/// A new child of the component's object that carries a `T` and is named after it.
template <class T>
T& AddChild(const Engine::Component& parent) {
    return Engine::SceneObject::Create(std::string(Engine::TypeOf<T>().ShortName()), &parent.Object())
        .template Add<T>();
}

/// A routine that waits and then calls.
inline Engine::Routine After(Engine::Wait wait, std::function<void()> call) {
    co_await wait;
    call();
}

}  // namespace Karvo
