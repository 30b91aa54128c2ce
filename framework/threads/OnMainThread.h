#pragma once

#include "framework/threads/ThreadUtility.h"

namespace Nembril {

/// Makes a method into a listener for a native plugin or an outside SDK, which may call it on any thread: the method
/// runs on the main thread, with copies of the arguments, unless its object has ended by then.
template <class T, class... Args>
auto OnMainThread(T* object, void (T::*method)(Args...)) {
    return [object, method, lifetime = object->GetLifetime()](std::decay_t<Args>... args) {
        ThreadUtility::ExecuteOnMainThread([=] {
            if (lifetime.IsAlive()) (object->*method)(args...);
        });
    };
}

}  // namespace Nembril
