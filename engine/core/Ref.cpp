#include "engine/core/Ref.h"

#include <deque>
#include <mutex>
#include <vector>

namespace Engine {
namespace {

using Slot = std::atomic<std::uint64_t>;

/// A slot holds the generation of the object that has it. Slots are reused but never freed, so that a lifetime can
/// always be asked, even by a static destructor.
struct Slots {
    static Slots& Get() {
        static auto* const slots = new Slots;
        return *slots;
    }

    std::mutex mutex;
    std::deque<Slot> all;
    std::vector<Slot*> free;
};

}  // namespace

Lifetime Lifetime::Endless() {
    static Slot slot{0};
    Lifetime endless;
    endless._slot = &slot;
    return endless;
}

Trackable::Trackable() {
    Slots& slots = Slots::Get();
    const std::scoped_lock lock(slots.mutex);
    if (slots.free.empty()) {
        _lifetime._slot = &slots.all.emplace_back(0);
    } else {
        _lifetime._slot = slots.free.back();
        slots.free.pop_back();
    }
    _lifetime._generation = _lifetime._slot->load();
}

Trackable::~Trackable() {
    EndLifetime();
}

void Trackable::EndLifetime() {
    if (!_lifetime.IsAlive()) return;
    Slots& slots = Slots::Get();
    const std::scoped_lock lock(slots.mutex);
    ++*_lifetime._slot;
    slots.free.push_back(_lifetime._slot);
}

DeadReferenceError::DeadReferenceError() : std::logic_error("A reference is empty or its target has been destroyed") {}

}  // namespace Engine
