/*
 * Makes the rendering types that a scene is built from known to the type registry in one call.
 */
#include "engine/rendering/RenderingTypes.h"

#include "engine/rendering/Lighting.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/rendering/TrailRenderer.h"

namespace Engine {

void RegisterRenderingTypes() {
    Types::Register<Model, Material, MeshRenderer, SpriteRenderer, TrailRenderer, Lighting>();
}

}  // namespace Engine
