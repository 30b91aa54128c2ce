#include "framework/log/Log.h"

namespace Nembril {

Logger& Log::GetLogger() {
    // Never destroyed, since static destructors and late threads may still log.
    static auto* const logger = new Logger;
    return *logger;
}

}  // namespace Nembril
