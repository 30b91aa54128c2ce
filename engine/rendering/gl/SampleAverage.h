#pragma once

#include "engine/rendering/gl/RenderTarget.h"

namespace Engine::Gl {

/// Resolves a multisampled picture by drawing the mean of each pixel's samples. A software driver readies this program
/// in a few milliseconds, where it takes a good part of a second's tenth over its own first multisampled copy.
class SampleAverage {
public:
    /// Whether the device has multisampled textures, which this reads.
    static bool IsSupported();

    SampleAverage();

    /// The source's colours are in a multisampled texture.
    void Apply(const RenderTarget& source, const Surface& target) const;

private:
    Program _program;
    Name<glGenVertexArrays, glDeleteVertexArrays> _noVertices;
};

}  // namespace Engine::Gl
