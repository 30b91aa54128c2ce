#pragma once

#include <functional>
#include <vector>

#include "framework/Nembril.h"

namespace Nembril {

/// Keeps released elements for the next `Get`. An element is a handle that can be compared, usually a `Ref` or a shared
/// pointer; one that has turned false is dropped. A pool belongs to one thread.
template <class T>
class BaseObjectPool {
public:
    virtual ~BaseObjectPool() = default;

    // Counted from the two lists rather than kept as a running total, which would still count the elements destroyed
    // beyond the cap, forget those in use at a `Clear`, and so take `Active` below zero.
    std::size_t Count() const { return Active() + Inactive(); }
    std::size_t Active() const { return objectsInUse.size(); }
    std::size_t Inactive() const { return stack.size(); }

    T Get() {
        while (!stack.empty() && IsGone(stack.back())) stack.pop_back();
        if (stack.empty()) Populate(1);
        T element = std::move(stack.back());
        stack.pop_back();
        objectsInUse.push_back(element);
        OnObjectTaken(element);
        return element;
    }

    /// Ignores an element that is not in use.
    void Release(T element) {
        const auto found = std::ranges::find(objectsInUse, element);
        if (found == objectsInUse.end()) return;
        objectsInUse.erase(found);
        const bool isKept = !IsGone(element) && (MaximumInactiveElements == 0 || Inactive() < MaximumInactiveElements);
        if (isKept) stack.push_back(element);
        OnObjectReturned(element);
        if (!isKept) DestroyElement(element);
    }

    /// Makes elements until that many are idle.
    void Populate(std::size_t size) {
        while (stack.size() < size) stack.push_back(CreateElement());
    }

    /// Destroys the idle elements. Those in use can still be released.
    void Clear() {
        for (const T& element : std::exchange(stack, {})) DestroyElement(element);
    }

    /// Elements released beyond this many idle ones are destroyed. 0 sets no limit.
    std::size_t MaximumInactiveElements = 0;

private:
    virtual T CreateElement() = 0;
    virtual void DestroyElement(const T& element) = 0;
    virtual void OnObjectTaken(const T& /*element*/) {}
    virtual void OnObjectReturned(const T& /*element*/) {}

    static bool IsGone(const T& element) {
        if constexpr (requires { *element; }) return !element;
        return false;
    }

    std::vector<T> stack;
    std::vector<T> objectsInUse;
};

/// A pool driven by callbacks, each of which may be empty.
template <class T>
class ObjectPool : public BaseObjectPool<T> {
public:
    using Action = std::function<void(const T&)>;

    explicit ObjectPool(std::function<T()> creator = {}, Action destructor = {}, Action resetter = {},
                        std::size_t initialSize = 0)
        : elementCreator(std::move(creator)),
          elementDestructor(std::move(destructor)),
          elementResetter(std::move(resetter)) {
        this->Populate(initialSize);
    }

private:
    T CreateElement() final {
        if (elementCreator) return elementCreator();
        if constexpr (Detail::IsA<T, std::shared_ptr>) {
            if constexpr (std::is_default_constructible_v<typename T::element_type>) {
                return std::make_shared<typename T::element_type>();
            }
        }
        return T();
    }
    void DestroyElement(const T& element) final {
        if (elementDestructor) elementDestructor(element);
    }
    void OnObjectReturned(const T& element) final {
        if (elementResetter) elementResetter(element);
    }

    std::function<T()> elementCreator;
    Action elementDestructor;
    Action elementResetter;
};

}  // namespace Nembril
