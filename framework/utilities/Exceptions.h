#pragma once

#include <exception>

#include "framework/Nembril.h"

namespace Nembril {

class PropertyTree;

/// The policy that decides whether the service layer's own errors are thrown or only logged. Until `Initialize` they
/// are logged.
namespace Exceptions {

/// Follows "throwExceptions" of the "diagnostics" section. Without the section errors are thrown; in a section without
/// the key they are logged, as that section's default says.
void Initialize(PropertyTree* diagnosticsConfig);
/// Stops following the configuration and keeps the present policy.
void Deinitialize();

bool ThrowsExceptions();
void ReportUnthrown(const std::exception& exception);

/// Throws, or logs and returns, so the caller needs a fallback after it. Any thread may call this.
template <std::derived_from<std::exception> Exception>
void Throw(const Exception& exception) {
    if (ThrowsExceptions()) throw exception;
    ReportUnthrown(exception);
}

/// Raised, on the caller's thread, for every exception that is not thrown.
inline Event<const std::exception&> WouldThrow;

}  // namespace Exceptions

}  // namespace Nembril
