#pragma once

#include "engine/rendering/gl/RenderTarget.h"

namespace Engine::Gl {

/// Approximate antialiasing: copies a picture and blurs it along its edges.
class EdgeFilter {
public:
    EdgeFilter();

    void Apply(const RenderTarget& source, const Surface& target) const;

private:
    Program _program;
    Name<glGenVertexArrays, glDeleteVertexArrays> _noVertices;
};

}  // namespace Engine::Gl
