#include "framework/log/Log.h"

namespace Nembril {

namespace {

std::atomic<bool> isConstructing = false;

}  // namespace

Logger& Log::GetLogger() {
    // Never destroyed, since static destructors and late threads may still log.
    static auto* const logger = [] {
        isConstructing = true;
        auto* const made = new Logger;
        isConstructing = false;
        return made;
    }();
    return *logger;
}

bool Log::IsCreated() {
    return !isConstructing;
}

}  // namespace Nembril
