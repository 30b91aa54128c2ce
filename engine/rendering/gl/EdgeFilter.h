#pragma once

#include "engine/rendering/gl/FullScreenPass.h"

namespace Engine::Gl {

/// Approximate antialiasing: copies a picture and blurs it along its edges.
class EdgeFilter {
public:
    EdgeFilter();

    void Apply(const RenderTarget& source, const Surface& target) const;

private:
    FullScreenPass _pass;
};

}  // namespace Engine::Gl
