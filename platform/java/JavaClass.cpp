/*
 * Looks up the phone's classes by name and carries texts from plugins back to scene objects.
 * `SendToReceiver` merely queues a message; `Deliver` searches for the object and its handlers
 * once the posted work runs, so a receiver that is gone by then leads to a warning.
 */
#include "platform/java/JavaClass.h"

#include "engine/core/EngineLog.h"
#include "engine/core/MainThread.h"
#include "engine/scene/Scene.h"

namespace Platform {
namespace {

using namespace Engine;

bool Deliver(const std::string& objectName, const std::string& method, const std::string& argument) {
    SceneObject* receiver = Scene::FindByName(objectName);
    if (!receiver) return false;
    bool delivered = false;
    // Loops over a copy, because a handler may add or remove components of this very object.
    for (const auto& component : std::vector(receiver->Components())) {
        const MethodInfo* handler = component->Type().FindMethod(method);
        if (!handler || !handler->argumentType || !handler->argumentType().Is<std::string>()) continue;
        // The cast gives the address of the whole object, which can differ from that of its
        // component base.
        handler->Invoke(Value{dynamic_cast<void*>(component.get()), &component->Type()}, Value::Of(argument));
        delivered = true;
    }
    return delivered;
}

}  // namespace

JavaObject& JavaMachine::DefineClass(const std::string& name) {
    // Defining a name twice returns the first object, so members can be added in several places.
    return _classes.try_emplace(name, name).first->second;
}

JavaObject JavaMachine::FindClass(std::string_view name) const {
    if (!IsRunning()) return {};
    const auto found = _classes.find(name);
    if (found == _classes.end()) throw JavaError(fmt::format("The phone has no Java class {}", name));
    return found->second;
}

void SendToReceiver(std::string objectName, std::string method, std::string argument) {
    MainThread::Post([objectName = std::move(objectName), method = std::move(method), argument = std::move(argument)] {
        if (!Deliver(objectName, method, argument)) {
            EngineLog::Warning("The message {} found no receiver on an object named '{}'.", method, objectName);
        }
    });
}

}  // namespace Platform
