#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"

namespace Engine {

/// Owns one subscription, which ends when this is destroyed or reset.
using Subscription = std::unique_ptr<Trackable>;

/// A multicast callback. It calls its listeners in subscription order, over the list as it was when raised, so they
/// may subscribe, unsubscribe and destroy things meanwhile, the event included. A listener whose owner has ended is
/// never called. An exception leaves `Raise`. Any thread may subscribe and unsubscribe while another raises; the
/// listeners run on the raising thread. A copy starts without listeners, and an event assigned to keeps its own.
template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    Event() = default;
    Event(const Event& /*other*/) {}
    Event(Event&& other) noexcept : _entries(other.Take()) {}
    // Listeners subscribed to this event, not to the one it is assigned from.
    Event& operator=(const Event& /*other*/) { return *this; }  // NOLINT(bugprone-unhandled-self-assignment)
    Event& operator=(Event&& other) noexcept {
        if (this != &other) Replace(other.Take());
        return *this;
    }

    void Subscribe(Owner owner, Listener listener) {
        std::unique_lock lock(_mutex);
        Entries entries = EntriesWithout({});
        entries.push_back({owner.lifetime, std::move(listener)});
        const SharedEntries old = std::exchange(_entries, std::make_shared<const Entries>(std::move(entries)));
        lock.unlock();  // What the old listeners hold goes outside the lock, in case it unsubscribes.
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
        std::unique_lock lock(_mutex);
        if (!_entries) return;
        const SharedEntries old =
            std::exchange(_entries, std::make_shared<const Entries>(EntriesWithout(owner.lifetime)));
        lock.unlock();
    }

    void Clear() { Replace(nullptr); }

    bool HasListeners() const {
        const auto entries = Snapshot();
        return entries && std::ranges::any_of(*entries, [](const Entry& entry) { return entry.owner.IsAlive(); });
    }

    void Raise(Args... args) const {
        const auto entries = Snapshot();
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
    using SharedEntries = std::shared_ptr<const Entries>;

    SharedEntries Snapshot() const {
        const std::scoped_lock lock(_mutex);
        return _entries;
    }

    SharedEntries Take() {
        const std::scoped_lock lock(_mutex);
        return std::move(_entries);
    }

    void Replace(SharedEntries entries) {
        std::unique_lock lock(_mutex);
        const SharedEntries old = std::exchange(_entries, std::move(entries));
        lock.unlock();
    }

    /// Under the lock.
    Entries EntriesWithout(const Lifetime& owner) const {
        Entries kept;
        if (!_entries) return kept;
        for (const Entry& entry : *_entries) {
            if (entry.owner.IsAlive() && entry.owner != owner) kept.push_back(entry);
        }
        return kept;
    }

    // The list is never changed, only replaced, so that a raise goes on over the one it took.
    mutable std::mutex _mutex;
    SharedEntries _entries;
};

}  // namespace Engine
