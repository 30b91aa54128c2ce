/*
 * Keeps a registry of components by class and name, each on its own scene object beneath a shared
 * parent that survives scene loads. GetOrAddNativeProxy looks there first and builds an object
 * only when no living component is found.
 */
#include "framework/host/NativeProxyUtility.h"

namespace Nembril::NativeProxyUtility {
namespace {

Ref<SceneObject> nativeProxyParent;
// The class is part of the key, so two classes may use the same name. An entry can outlast its
// component.
std::map<std::pair<const TypeInfo*, std::string>, Ref<Component>> proxies;

}  // namespace

SceneObject& NativeProxyParent() {
    if (!nativeProxyParent) {
        nativeProxyParent = SceneObject::Create(std::string(NativeProxyParentName));
        nativeProxyParent->SurviveSceneLoads();
    }
    return *nativeProxyParent;
}

Component* GetNativeProxy(const TypeInfo& type, const std::string& name) {
    const auto found = proxies.find({&type, name});
    return found == proxies.end() ? nullptr : found->second.Get();
}

Component& GetOrAddNativeProxy(const TypeInfo& type, const std::string& name,
                               const std::function<void(Component&)>& initializer,
                               const std::vector<const TypeInfo*>& additionalComponents) {
    if (Component* existing = GetNativeProxy(type, name)) return *existing;
    SceneObject& object = SceneObject::Create(name, &NativeProxyParent());
    // Kept inactive until all components are added and the initializer has run.
    object.SetActive(false);
    Component& proxy = object.Add(type);
    for (const TypeInfo* additional : additionalComponents) object.Add(*additional);
    // Registered before the initializer, which can thus already look the proxy up.
    proxies[{&type, name}] = proxy;
    initializer(proxy);
    object.SetActive(true);
    return proxy;
}

bool RemoveNativeProxy(const TypeInfo& type, const std::string& name) {
    Component* proxy = GetNativeProxy(type, name);
    // Erased even if the component is gone, so no stale entry remains.
    proxies.erase({&type, name});
    if (!proxy) return false;
    // The object lasts until the frame ends, and must not take the messages of a successor meanwhile.
    proxy->Object().SetActive(false);
    proxy->Object().Destroy();
    return true;
}

}  // namespace Nembril::NativeProxyUtility
