#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"

namespace Engine {

/// Owns one subscription, which ends when this is destroyed or reset.
using Subscription = std::unique_ptr<Trackable>;

/// A multicast callback. It calls its listeners in subscription order, over the list as it was when raised, so they
/// may subscribe, unsubscribe and destroy things meanwhile, the event included. A listener whose owner has ended is
/// never called. An exception leaves `Raise`. An event belongs to one thread, and a copy starts without listeners.
template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) {}
    Event(Event&&) noexcept = default;
    Event& operator=(const Event&) { return *this; }
    Event& operator=(Event&&) noexcept = default;

    void Subscribe(Owner owner, Listener listener) {
        Entries entries = EntriesWithout({});
        entries.push_back({owner.lifetime, std::move(listener)});
        _entries = std::make_shared<const Entries>(std::move(entries));
    }

    template <class T, class Method>
        requires std::is_member_function_pointer_v<Method>
    void Subscribe(T* owner, Method method) {
        Subscribe(Owner(owner), [owner, method](Args... args) { std::invoke(method, owner, args...); });
    }

    /// For a listener that has no owner to end with.
    [[nodiscard]] Subscription Subscribe(Listener listener) {
        auto subscription = std::make_unique<Trackable>();
        Subscribe(*subscription, std::move(listener));
        return subscription;
    }

    /// Removes every listener of this owner.
    void Unsubscribe(Owner owner) {
        if (_entries) _entries = std::make_shared<const Entries>(EntriesWithout(owner.lifetime));
    }

    void Clear() { _entries.reset(); }

    bool HasListeners() const {
        return _entries && std::ranges::any_of(*_entries, [](const Entry& entry) { return entry.owner.IsAlive(); });
    }

    void Raise(Args... args) const {
        const auto entries = _entries;
        if (!entries) return;
        for (const Entry& entry : *entries) {
            if (entry.owner.IsAlive()) entry.listener(args...);
        }
    }

private:
    struct Entry {
        Lifetime owner;
        Listener listener;
    };
    using Entries = std::vector<Entry>;

    Entries EntriesWithout(const Lifetime& owner) const {
        Entries kept;
        if (!_entries) return kept;
        for (const Entry& entry : *_entries) {
            if (entry.owner.IsAlive() && entry.owner != owner) kept.push_back(entry);
        }
        return kept;
    }

    std::shared_ptr<const Entries> _entries;
};

}  // namespace Engine
