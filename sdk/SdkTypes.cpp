#include "sdk/SdkTypes.h"

#include "sdk/testing/KARVOExample.h"
#include "sdk/testing/TesterGUI.h"

namespace Karvo {

void RegisterSdkTypes() {
    Types::Register<KARVOExample, TesterGUI>();
}

}  // namespace Karvo
