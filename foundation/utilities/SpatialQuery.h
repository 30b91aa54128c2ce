#pragma once

#include <limits>

#include "foundation/Foundation.h"

namespace HarnodLib::SpatialQuery {

inline constexpr float AnyRange = std::numeric_limits<float>::infinity();

/// Of a list of scene objects or components, the nearest one whose squared distance is below `maxRangeSqr`; the first
/// of equally near ones. Destroyed entries are skipped.
template <class T>
Ref<T> FindNearest(const std::vector<Ref<T>>& list, Vec3 fromPosition, float maxRangeSqr = AnyRange) {
    Ref<T> nearest;
    for (const Ref<T>& element : list) {
        if (!element) continue;
        float distanceSqr = 0.f;
        if constexpr (std::is_same_v<T, SceneObject>) {
            distanceSqr = SquaredDistance(element->Position(), fromPosition);
        } else {
            distanceSqr = SquaredDistance(element->Object().Position(), fromPosition);
        }
        if (distanceSqr < maxRangeSqr) {
            maxRangeSqr = distanceSqr;
            nearest = element;
        }
    }
    return nearest;
}

}  // namespace HarnodLib::SpatialQuery
