#pragma once

#include "engine/Engine.h"
#include "platform/Parameters.h"

namespace Nembril {}

/// The publisher's ads and analytics SDK, which uses the names of the engine and the service layer as its own.
namespace Karvo {

using namespace Engine;
using namespace Nembril;
using Parameters = ::Platform::Parameters;

/// A new child of the component's object that carries a `T` and is named after it.
template <class T>
T& AddChild(const Component& parent) {
    return SceneObject::Create(std::string(TypeOf<T>().ShortName()), &parent.Object()).template Add<T>();
}

/// A routine that waits and then calls.
inline Routine After(Wait wait, std::function<void()> call) {
    co_await wait;
    call();
}

}  // namespace Karvo
