#pragma once

#include "engine/rendering/Texture.h"
#include "engine/rendering/models/Model.h"

namespace Engine {

struct IconView {
    int size = 256;  ///< Of each side, in pixels.
    /// How the model is turned. At zero its front, the side towards +z, faces the viewer.
    Vec3 turn{12.f, -25.f, 0.f};
};

/// Draws the model so that it fills a square, transparent picture. It takes some milliseconds, so keep the result. With
/// no graphics the picture stays empty.
std::shared_ptr<Texture> RenderIcon(const Model& model, const IconView& view = {});

}  // namespace Engine
