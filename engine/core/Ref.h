#pragma once

#include <atomic>
#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <typeinfo>

namespace Engine {

/// Tells whether one particular `Trackable` still lives. Small, copyable, and safe to keep for ever.
class Lifetime {
public:
    /// A lifetime that is over.
    Lifetime() = default;
    /// A lifetime that never ends, for what has no owner.
    static Lifetime Endless();

    bool IsAlive() const { return _slot && _slot->load(std::memory_order_relaxed) == _generation; }
    bool operator==(const Lifetime&) const = default;

private:
    friend class Trackable;

    std::atomic<std::uint64_t>* _slot = nullptr;
    std::uint64_t _generation = 0;
};

/// Base of all that a `Ref` can point at and that can own subscriptions, routines, tasks and tweens.
class Trackable {
public:
    Trackable();
    Trackable(const Trackable&) = delete;
    Trackable& operator=(const Trackable&) = delete;
    virtual ~Trackable();

    const Lifetime& GetLifetime() const { return _lifetime; }

protected:
    /// Makes every reference to this object false ahead of its destructor.
    void EndLifetime();

private:
    Lifetime _lifetime;
};

/// Thrown when an empty reference, or one whose target has been destroyed, is used.
class DeadReferenceError : public std::logic_error {
public:
    DeadReferenceError();
};

/// A non-owning reference that turns false when its target is destroyed, and throws if it is used anyway.
/// `T` is a `Trackable`, or an interface that one implements.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& target) : Ref(&target) {}
    Ref(T* target) : _target(target) {
        if (!target) return;
        if constexpr (std::derived_from<T, Trackable>) {
            _lifetime = target->GetLifetime();
        } else {
            _lifetime = dynamic_cast<const Trackable&>(*target).GetLifetime();
        }
    }
    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(const Ref<U>& other) : _target(other.Get()), _lifetime(other.GetLifetime()) {}

    /// The target, or null when there is none any more.
    T* Get() const { return _lifetime.IsAlive() ? _target : nullptr; }
    T& operator*() const {
        if (!_lifetime.IsAlive()) throw DeadReferenceError();
        return *_target;
    }
    T* operator->() const { return &**this; }
    explicit operator bool() const { return _lifetime.IsAlive(); }

    /// The same target as another type; empty when it is not one.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }
    const Lifetime& GetLifetime() const { return _lifetime; }

    /// References without a live target are all equal.
    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    T* _target = nullptr;
    Lifetime _lifetime;
};

/// The owner of a subscription, routine or tween, given as an object, a pointer, a `Ref` or a lifetime.
struct Owner {
    Owner(const Lifetime& lifetime) : lifetime(lifetime) {}
    Owner(const Trackable& owner) : lifetime(owner.GetLifetime()) {}
    Owner(const Trackable* owner) : lifetime(owner->GetLifetime()) {}
    template <class T>
    Owner(const Ref<T>& owner) : lifetime(owner.GetLifetime()) {}

    Lifetime lifetime;
};

}  // namespace Engine
