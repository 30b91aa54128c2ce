#pragma once

#include "engine/scene/SceneObject.h"
#include "framework/Nembril.h"

/// The receivers through which native plugins answer: one scene object for each component class and name, under one
/// lasting parent. A plugin addresses its messages by the object's name. Main thread only.
namespace Nembril::NativeProxyUtility {

inline constexpr std::string_view NativeProxyParentName = "NativeProxyParent";

/// Made on first use, and again after it has been destroyed.
SceneObject& NativeProxyParent();

Component* GetNativeProxy(const TypeInfo& type, const std::string& name);
Component& GetOrAddNativeProxy(const TypeInfo& type, const std::string& name,
                               const std::function<void(Component&)>& initializer,
                               const std::vector<const TypeInfo*>& additionalComponents);
bool RemoveNativeProxy(const TypeInfo& type, const std::string& name);

/// Null when there is none.
template <class T>
T* GetNativeProxy(const std::string& name) {
    return static_cast<T*>(GetNativeProxy(TypeOf<T>(), name));
}

/// A new receiver also gets the `Additional` components, and is given to `initializer` before it is activated.
template <class T, class... Additional>
T& GetOrAddNativeProxy(const std::string& name, const std::function<void(T&)>& initializer = {}) {
    const auto initialize = [&](Component& proxy) {
        if (initializer) initializer(static_cast<T&>(proxy));
    };
    return static_cast<T&>(GetOrAddNativeProxy(TypeOf<T>(), name, initialize, {&TypeOf<Additional>()...}));
}

/// Destroys the receiver. False when there was none, or it was already gone.
template <class T>
bool RemoveNativeProxy(const std::string& name) {
    return RemoveNativeProxy(TypeOf<T>(), name);
}

}  // namespace Nembril::NativeProxyUtility
