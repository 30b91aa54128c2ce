#pragma once

#include "engine/rendering/models/ModelPart.h"

namespace Engine {

class RandomGenerator;

/// A flat, convex face. The cross product of its first two edges points outwards.
using Polygon = std::vector<Vec3>;

/// The faces of the part's own shape, around its origin; none when it has no shape.
std::vector<Polygon> MakeShape(const ModelPart& part, RandomGenerator& random);

/// Twice the face's area, along its normal.
Vec3 AreaVector(const Polygon& polygon);

}  // namespace Engine
