#pragma once

namespace Nembril {

/// Registers the consent, advertising-identifier, metadata, analytics, remote-configuration and crash-report services
/// with the views and stores that the configuration may name.
void RegisterPrivacyTypes();

}  // namespace Nembril
