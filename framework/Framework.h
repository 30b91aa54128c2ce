#pragma once

namespace Engine {
class Runtime;
}

namespace Nembril {

/// Registers the framework's services, sections, components and log outputs.
void RegisterFrameworkTypes();

/// Ties the framework to the runtime's life; call it before `Runtime::Start`. The log's configuration takes effect
/// before the first scene, `Core` is set up after it, and the services stop when the runtime quits. A configuration or
/// a service that fails is logged, and the program runs on without the services.
void InstallFramework(Engine::Runtime& runtime);

}  // namespace Nembril
