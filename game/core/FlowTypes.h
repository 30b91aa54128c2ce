#pragma once

namespace Tarnwick {

/// Registers what leads from the boot scene through levels and matches: the managers, the levels and the tutorials.
void RegisterFlowTypes();

}  // namespace Tarnwick
