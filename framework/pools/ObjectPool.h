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

    std::size_t Count() const { return Active() + Inactive(); }
    std::size_t Active() const { return _objectsInUse.size(); }
    std::size_t Inactive() const { return _stack.size(); }

    T Get() {
        while (!_stack.empty() && IsGone(_stack.back())) _stack.pop_back();
        if (_stack.empty()) Populate(1);
        T element = std::move(_stack.back());
        _stack.pop_back();
        _objectsInUse.push_back(element);
        OnObjectTaken(element);
        return element;
    }

    /// Ignores an element that is not in use.
    void Release(T element) {
        const auto found = std::ranges::find(_objectsInUse, element);
        if (found == _objectsInUse.end()) return;
        _objectsInUse.erase(found);
        const bool isKept = !IsGone(element) && (MaximumInactiveElements == 0 || Inactive() < MaximumInactiveElements);
        if (isKept) _stack.push_back(element);
        OnObjectReturned(element);
        if (!isKept) DestroyElement(element);
    }

    /// Makes elements until that many are idle.
    void Populate(std::size_t size) {
        while (_stack.size() < size) _stack.push_back(CreateElement());
    }

    /// Destroys the idle elements. Those in use can still be released.
    void Clear() {
        for (const T& element : std::exchange(_stack, {})) DestroyElement(element);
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

    std::vector<T> _stack;
    std::vector<T> _objectsInUse;
};

/// A pool driven by callbacks, each of which may be empty.
template <class T>
class ObjectPool : public BaseObjectPool<T> {
public:
    using Action = std::function<void(const T&)>;

    explicit ObjectPool(std::function<T()> creator = {}, Action destructor = {}, Action resetter = {},
                        std::size_t initialSize = 0)
        : _elementCreator(std::move(creator)),
          _elementDestructor(std::move(destructor)),
          _elementResetter(std::move(resetter)) {
        this->Populate(initialSize);
    }

private:
    T CreateElement() final {
        if (_elementCreator) return _elementCreator();
        if constexpr (Detail::IsA<T, std::shared_ptr>) {
            if constexpr (std::is_default_constructible_v<typename T::element_type>) {
                return std::make_shared<typename T::element_type>();
            }
        }
        return T();
    }
    void DestroyElement(const T& element) final {
        if (_elementDestructor) _elementDestructor(element);
    }
    void OnObjectReturned(const T& element) final {
        if (_elementResetter) _elementResetter(element);
    }

    std::function<T()> _elementCreator;
    Action _elementDestructor;
    Action _elementResetter;
};

}  // namespace Nembril
