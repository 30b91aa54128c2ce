#pragma once

namespace Engine {

/// Registers the components and data assets of input and the UI.
void RegisterUiTypes();

}  // namespace Engine
