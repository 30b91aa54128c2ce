#pragma once

#include "foundation/Foundation.h"

/// These draw from the engine's shared generator.
namespace HarnodLib::ListExtensions {

/// Uniform over the list's indices; 0 for an empty list.
template <class T>
int RandomIndex(const std::vector<T>& list) {
    return Random().Range(0, static_cast<int>(list.size()));
}

/// Throws `std::out_of_range` for an empty list.
template <class T>
const T& RandomElement(const std::vector<T>& list) {
    return list.at(RandomIndex(list));
}

template <class T>
void Shuffle(std::vector<T>& list) {
    const int count = static_cast<int>(list.size());
    for (int i = 0; i < count - 1; ++i) std::swap(list[i], list[Random().Range(i, count)]);
}

}  // namespace HarnodLib::ListExtensions
