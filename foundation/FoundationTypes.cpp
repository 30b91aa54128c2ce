#include "foundation/FoundationTypes.h"

#include "foundation/core/EventChannels.h"

namespace HarnodLib {

void RegisterFoundationTypes() {
    Types::Register<VoidEventChannel, BoolEventChannel, IntEventChannel, StringEventChannel>();
}

}  // namespace HarnodLib
