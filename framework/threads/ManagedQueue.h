#pragma once

#include <algorithm>
#include <list>

namespace Nembril {

/// A first-in, first-out queue whose waiting elements can be looked at and removed. It belongs to one thread.
template <class T>
class ManagedQueue {
public:
    void Enqueue(T element) { list.push_back(std::move(element)); }
    /// The queue must not be empty.
    T Dequeue() {
        T oldest = std::move(list.front());
        list.pop_front();
        return oldest;
    }
    const T& Peek() const { return list.front(); }

    bool Remove(const T& element) {
        const auto found = std::ranges::find(list, element);
        if (found == list.end()) return false;
        list.erase(found);
        return true;
    }
    template <class Predicate>
    void RemoveAllMatching(Predicate matches) {
        list.remove_if(matches);
    }
    void Clear() { list.clear(); }

    bool Contains(const T& element) const { return std::ranges::find(list, element) != list.end(); }
    std::size_t Count() const { return list.size(); }
    /// Oldest first.
    std::list<T>& List() { return list; }
    const std::list<T>& List() const { return list; }
    auto begin() const { return list.begin(); }
    auto end() const { return list.end(); }

private:
    std::list<T> list;
};

}  // namespace Nembril
