#pragma once

#include <mutex>

#include "framework/Nembril.h"

namespace Nembril {

/// An event of a request, which is raised on a worker thread while any other may subscribe.
template <class... Args>
class RequestEvent {
public:
    using Listener = std::function<void(Args...)>;

    void Subscribe(Owner owner, Listener listener) {
        const std::scoped_lock lock(mutex);
        listeners.emplace_back(owner.lifetime, std::move(listener));
    }
    void Unsubscribe(Owner owner) {
        const std::scoped_lock lock(mutex);
        std::erase_if(listeners, [&](const auto& entry) { return entry.first == owner.lifetime; });
    }

    /// A call of the present listeners, for now or later and for any thread; empty when there are none. It passes over
    /// those whose owner has ended by then.
    std::function<void()> Bind(Args... args) const {
        const std::scoped_lock lock(mutex);
        if (listeners.empty()) return {};
        return [present = listeners, args...] {
            for (const auto& [owner, listener] : present) {
                if (owner.IsAlive()) listener(args...);
            }
        };
    }

private:
    mutable std::mutex mutex;
    std::vector<std::pair<Lifetime, Listener>> listeners;
};

}  // namespace Nembril
