#pragma once

#include "framework/utilities/Exceptions.h"

namespace Nembril {

/// Counts the holders of a lock that nobody waits on. It belongs to one thread.
class Semaphore {
public:
    int Value() const { return value; }
    bool IsLocked() const { return value != 0; }
    bool IsUnlocked() const { return value == 0; }

    void Raise() {
        if (++value == 1) Locked.Raise();
    }
    void Release() {
        if (value == 0) {
            Exceptions::Throw(std::logic_error("Semaphore exception: Value is 0 when trying to release"));
        } else if (--value == 0) {
            Unlocked.Raise();
        }
    }

    Event<> Locked;
    Event<> Unlocked;

private:
    int value = 0;
};

}  // namespace Nembril
