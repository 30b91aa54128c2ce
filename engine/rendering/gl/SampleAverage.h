#pragma once

#include "engine/rendering/gl/FullScreenPass.h"

namespace Engine::Gl {

/// Resolves a multisampled picture by drawing the mean of each pixel's samples. A software driver readies this program
/// far sooner than it readies its own first copy of samples, which holds up the first frame that is antialiased so.
class SampleAverage {
public:
    /// Whether the device has multisampled textures, which this reads.
    static bool IsSupported();

    SampleAverage();

    /// The source's colours are in a multisampled texture.
    void Apply(const RenderTarget& source, const Surface& target) const;

private:
    FullScreenPass _pass;
};

}  // namespace Engine::Gl
