#pragma once

#include <array>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

/// A closed line in the plane that does not cross itself. It runs anticlockwise, however it was given.
class Outline {
public:
    explicit Outline(std::vector<Vec2> points);

    const std::vector<Vec2>& Points() const { return _points; }
    /// Covers the inside, hollows and all.
    std::vector<std::array<Vec2, 3>> Triangles() const;

private:
    std::vector<Vec2> _points;
};

}  // namespace Engine
