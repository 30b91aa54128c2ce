#pragma once

namespace Nembril::Assets {

/// Registers the assets service and its section.
void RegisterAssetsTypes();

}  // namespace Nembril::Assets
