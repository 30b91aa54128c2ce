#pragma once

#include "engine/rendering/models/ModelPart.h"

namespace Engine {

class RandomGenerator;

/// A flat, convex face. The cross product of its first two edges points outwards.
using Polygon = std::vector<Vec3>;

/// The faces of the part's own shape, around its origin; none when it has no shape.
std::vector<Polygon> MakeShape(const ModelPart& part, RandomGenerator& random);

/// A plainer shape that casts the same shadow to the eye; none when the part's own is as plain as can be.
std::vector<Polygon> MakeShadowShape(const ModelPart& part);

/// Twice the face's area, along its normal.
Vec3 AreaVector(const Polygon& polygon);

}  // namespace Engine
