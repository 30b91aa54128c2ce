#pragma once

#include <ranges>
#include <set>

#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"
#include "framework/text/Format.h"

namespace Nembril {

class CyclicDependencyError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Helpers for collections. Those that draw use the engine's shared generator unless they are given another.
namespace ExtensionMethods {

template <class T>
auto Yield(T item) {
    return std::ranges::single_view<T>(std::move(item));
}

/// Throws `std::out_of_range` for an empty list.
template <class List>
decltype(auto) PickRandom(List& list, RandomGenerator& random = Random()) {
    return list.at(random.Range(0, static_cast<int>(list.size())));
}

/// Throws `std::out_of_range` for an empty list.
template <class List>
decltype(auto) Last(List& list) {
    return list.at(list.size() - 1);
}

/// The first element of each key, in their order.
template <class Range, class KeySelector>
auto DistinctBy(const Range& source, KeySelector keySelector) {
    using Element = std::ranges::range_value_t<Range>;
    std::set<std::remove_cvref_t<std::invoke_result_t<KeySelector, const Element&>>> seen;
    std::vector<Element> distinct;
    for (const Element& element : source) {
        if (seen.insert(std::invoke(keySelector, element)).second) distinct.push_back(element);
    }
    return distinct;
}

/// Does nothing when an index lies outside the list.
template <class List>
void Swap(List& list, std::size_t a, std::size_t b) {
    if (a < list.size() && b < list.size()) std::ranges::swap(list[a], list[b]);
}

template <class List>
void Shuffle(List& list, RandomGenerator& random = Random()) {
    for (auto count = static_cast<int>(list.size()); count >= 2; --count) Swap(list, random.Range(0, count), count - 1);
}

/// Every item after all that `dependencies(item)` lists, which need not be in `source`; otherwise in their order. An
/// item that closes a cycle throws `CyclicDependencyError`, or is passed over.
template <class T, class Dependencies>
std::vector<T> TopologicalSort(const std::vector<T>& source, Dependencies dependencies, bool throwOnCycle) {
    std::vector<T> sorted;
    std::map<T, bool> isPlaced;
    const auto visit = [&](const auto& self, const T& item) -> void {
        const auto [entry, isNew] = isPlaced.emplace(item, false);
        if (isNew) {
            for (const T& dependency : dependencies(item)) self(self, dependency);
            sorted.push_back(item);
            entry->second = true;
        } else if (!entry->second && throwOnCycle) {
            throw CyclicDependencyError(Format("Cyclic dependency found on item '{0}'", item));
        }
    };
    for (const T& item : source) visit(visit, item);
    return sorted;
}

/// The `T` of each direct child of the component's object that has one.
template <class T>
std::vector<T*> GetFirstComponents(const Component& component) {
    std::vector<T*> found;
    for (const SceneObject* child : component.Object().Children()) {
        if (T* candidate = child->Find<T>()) found.push_back(candidate);
    }
    return found;
}

}  // namespace ExtensionMethods

}  // namespace Nembril
