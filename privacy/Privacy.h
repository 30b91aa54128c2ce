#pragma once

namespace Engine {
class Runtime;
}

namespace Nembril {

/// Registers the consent, advertising-identifier, metadata, analytics, remote-configuration and crash-report services
/// with the views and stores that the configuration may name.
void RegisterPrivacyTypes();

/// Registers those types and has the device's locale read before the first scene. Call it before `Runtime::Start`.
void InstallPrivacy(Engine::Runtime& runtime);

}  // namespace Nembril
