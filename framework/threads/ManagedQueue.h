#pragma once

#include <algorithm>
#include <list>

namespace Nembril {

/// A first-in, first-out queue whose waiting elements can be looked at and removed. It belongs to one thread.
template <class T>
class ManagedQueue {
public:
    void Enqueue(T element) { _list.push_back(std::move(element)); }
    /// The queue must not be empty.
    T Dequeue() {
        T oldest = std::move(_list.front());
        _list.pop_front();
        return oldest;
    }
    const T& Peek() const { return _list.front(); }

    bool Remove(const T& element) {
        const auto found = std::ranges::find(_list, element);
        if (found == _list.end()) return false;
        _list.erase(found);
        return true;
    }
    template <class Predicate>
    void RemoveAllMatching(Predicate matches) {
        _list.remove_if(matches);
    }
    void Clear() { _list.clear(); }

    bool Contains(const T& element) const { return std::ranges::find(_list, element) != _list.end(); }
    std::size_t Count() const { return _list.size(); }
    /// Oldest first.
    std::list<T>& List() { return _list; }
    const std::list<T>& List() const { return _list; }
    auto begin() const { return _list.begin(); }
    auto end() const { return _list.end(); }

private:
    std::list<T> _list;
};

}  // namespace Nembril
