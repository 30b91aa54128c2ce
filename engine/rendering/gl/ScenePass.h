#pragma once

#include "engine/rendering/DrawList.h"
#include "engine/rendering/Quality.h"
#include "engine/rendering/gl/RenderTarget.h"

namespace Engine::Gl {

/// Draws a draw list: its casters into the shadow map, and then its opaque and its blended triangles. Shaders are
/// compiled when they are first needed.
class ScenePass {
public:
    ScenePass();

    /// Draws the casters into the shadow map and has the device start on them, so that the rest of the list can be
    /// made meanwhile. The next `Draw` uses that map; without this call it draws the map itself.
    void DrawShadows(const DrawList& list, const Quality::Settings& quality);
    /// The target needs a depth buffer.
    void Draw(const DrawList& list, const Quality::Settings& quality, Color background, const Surface& target);

private:
    enum Shadows { None, Hard, Soft };

    struct Shader {
        explicit Shader(Shadows shadows);

        Program program;
        GLint viewProjection;
        GLint toShadowMap;
        GLint fogRange;
        GLint fogColor;
    };
    struct ShadowMap {
        explicit ShadowMap(int size);

        int size;
        TextureName depth;
        FramebufferName framebuffer;
        Program program;
        GLint viewProjection;
    };

    void DrawShadowMap(const DrawList& list, int size);
    /// Without batches, draws all the triangles at once.
    void DrawTriangles(const DrawList& list, const Triangles<SceneVertex>& triangles, Shadows shadows,
                       std::span<const DrawList::Batch> batches = {});

    Stream _stream;
    Stream _casterStream;
    std::array<std::optional<Shader>, 3> _shaders;
    std::optional<ShadowMap> _shadowMap;
    /// What `DrawShadows` left in the map for the next `Draw`.
    std::optional<Shadows> _drawnShadows;
};

}  // namespace Engine::Gl
