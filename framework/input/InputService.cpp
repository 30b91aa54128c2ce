/*
 * Describes the input service and its configuration to the type system, and creates or destroys
 * the event object as the service starts and stops. The object is made only when the configuration
 * asks for it, and the reference kept from the start decides whether there is anything to destroy.
 */
#include "framework/input/InputService.h"

#include "framework/Core.h"
#include "framework/log/config/LoggerConfiguratorService.h"
#include "framework/services/FacadeService.h"

namespace Nembril {
namespace {

constexpr const char* ServiceName = "Nembril.Input.InputService";

}  // namespace

void InputConfig::Describe(TypeBuilder<InputConfig>& type) {
    type.Field("createEventSystem", &InputConfig::createEventSystem);
}

void IInputService::Describe(TypeBuilder<IInputService>& type) {
    DescribeFacadeService(type, "servicesFacade/servicesConfig/inputServiceType", ServiceName);
}

void InputService::Describe(TypeBuilder<InputService>& type) {
    type.Name(ServiceName)
        .Base<IInputService>()
        .Attribute(RequiredServicesAttribute{})
        .Attribute(InitializeAfterServicesAttribute::Of<ILoggerConfiguratorService>());
}

void InputService::OnInitialize() {
    // Returning here leaves `eventDispatcher` empty, which callers of `EventDispatcher()` must
    // expect.
    if (!Core::Config()->GetSection<InputConfig>()->createEventSystem) return;
    SceneObject& object = SceneObject::Create("Event System");
    // The object belongs to the service rather than to a scene, so it has to outlast scene
    // changes.
    object.SurviveSceneLoads();
    eventDispatcher = object.Add<Engine::EventDispatcher>();
    object.Add<StandardInputModule>();
}

void InputService::OnDeinitialize() {
    if (eventDispatcher) eventDispatcher->Object().Destroy();
}

}  // namespace Nembril
