/*
 * Adds the two testing components to the engine's type registry.
 */
#include "sdk/SdkTypes.h"

#include "sdk/testing/KARVOExample.h"
#include "sdk/testing/TesterGUI.h"

namespace Karvo {

using namespace Engine;

void RegisterSdkTypes() {
    Types::Register<KARVOExample, TesterGUI>();
}

}  // namespace Karvo
