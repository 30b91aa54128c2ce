#pragma once

namespace HarnodLib {

/// Registers the studio library's components and data assets.
void RegisterFoundationTypes();

}  // namespace HarnodLib
