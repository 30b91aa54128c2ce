#pragma once

namespace Karvo {

/// Registers the SDK's components that scenes may hold.
void RegisterSdkTypes();

}  // namespace Karvo
