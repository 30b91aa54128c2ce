/*
 * Draws a list in up to three steps: its casters into a depth map seen from the sun, then the
 * opaque triangles with those shadows, then the blended ones without. DrawShadows may run ahead of
 * Draw and leaves its outcome in _drawnShadows; Draw takes that and clears it, or calls
 * DrawShadows itself when nothing is waiting. The kind of shadow picks a shader variant, built on
 * first use and kept.
 */
#include "engine/rendering/gl/ScenePass.h"

namespace Engine::Gl {
namespace {

// Fog grows linearly with w: a fogRange of 10 to 50 gives 0.5 at a w of 30. It is clamped only in
// the fragment shader, so that it interpolates evenly across a triangle that crosses either limit.
// The map point is never divided by its w, so the sun's matrix has to leave w at 1.
constexpr std::string_view SceneVertexShader = R"(
layout(location = 0) in vec4 position;
layout(location = 1) in vec4 inSun;
layout(location = 2) in vec3 inShade;
uniform mat4 viewProjection;
uniform mat4 toShadowMap;
uniform vec2 fogRange;
out vec4 sunlit;
out float fog;
#if SHADOWS
out vec3 shaded;
out vec3 mapPoint;
#endif
void main() {
    gl_Position = viewProjection * position;
    sunlit = inSun;
    fog = (gl_Position.w - fogRange.x) / (fogRange.y - fogRange.x);
#if SHADOWS
    shaded = inShade;
    mapPoint = (toShadowMap * position).xyz * 0.5 + 0.5;
#endif
})";

// Each look at the map gives the share of sunlight, from 0 to 1. The soft kind looks half a texel
// to either side along the diagonal; one look lit and the other dark mix the two colours equally.
// Colours are already multiplied by alpha, so the fog's colour is too, or it would show too
// strongly on thin surfaces.
constexpr std::string_view SceneFragmentShader = R"(
uniform vec3 fogColor;
in vec4 sunlit;
in float fog;
#if SHADOWS
uniform highp sampler2DShadow shadowMap;
in vec3 shaded;
in vec3 mapPoint;
#endif
out vec4 color;
void main() {
    color = sunlit;
#if SHADOWS == 1
    color.rgb = mix(shaded, color.rgb, texture(shadowMap, mapPoint));
#elif SHADOWS == 2
    // Two looks at the map are enough to hide its texels, and each costs a software renderer a sixth of the frame.
    vec3 aside = vec3(0.5 / vec2(textureSize(shadowMap, 0)), 0.0);
    float sun = texture(shadowMap, mapPoint + aside) + texture(shadowMap, mapPoint - aside);
    color.rgb = mix(shaded, color.rgb, sun / 2.0);
#endif
    color.rgb = mix(color.rgb, fogColor * color.a, clamp(fog, 0.0, 1.0));
})";

constexpr std::string_view CasterVertexShader = R"(
layout(location = 0) in vec4 position;
uniform mat4 viewProjection;
void main() { gl_Position = viewProjection * position; })";

/// Draws the batches in turn and flushes after each but the last. Without any it draws all at once.
template <class Vertex>
void DrawAll(Stream& stream, const Triangles<Vertex>& triangles, std::span<const DrawList::Batch> batches = {}) {
    stream.Upload(std::as_bytes(std::span(triangles.vertices)), triangles.indices);
    if (batches.empty()) return Stream::Draw(0, triangles.indices.size());
    for (const DrawList::Batch& batch : batches) {
        if (&batch != &batches.front()) glFlush();
        // The end is exclusive: a batch from 6 to 18 draws 12 indices, or four triangles.
        Stream::Draw(batch.first, batch.end - batch.first);
    }
}

}  // namespace

ScenePass::Shader::Shader(Shadows shadows)
    : program(SceneVertexShader, SceneFragmentShader, fmt::format("#define SHADOWS {}", int(shadows))),
      viewProjection(program.Uniform("viewProjection")),
      toShadowMap(program.Uniform("toShadowMap")),
      fogRange(program.Uniform("fogRange")),
      fogColor(program.Uniform("fogColor")) {}

// The framebuffer has depth alone, so the casters' fragment shader has nothing to write.
ScenePass::ShadowMap::ShadowMap(int size)
    : size(size), program(CasterVertexShader, "void main() {}"), viewProjection(program.Uniform("viewProjection")) {
    BindSmooth(depth);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, size, size);
    // With this mode a read compares depths and returns how much passes, as sampler2DShadow
    // requires.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth, 0);
}

ScenePass::ScenePass()
    : _stream(sizeof(SceneVertex), {{3, GL_FLOAT, offsetof(SceneVertex, position)},
                                    {4, GL_UNSIGNED_BYTE, offsetof(SceneVertex, inSun)},
                                    {4, GL_UNSIGNED_BYTE, offsetof(SceneVertex, inShade)}}),
      _casterStream(sizeof(Vec3), {{3, GL_FLOAT, 0}}) {}

void ScenePass::DrawShadows(const DrawList& list, const Quality::Settings& quality) {
    // None means that shadows were dealt with and there are none, while an empty value means that
    // DrawShadows has yet to run.
    _drawnShadows = None;
    if (list.Casters().indices.empty()) return;
    glEnable(GL_DEPTH_TEST);
    DrawShadowMap(list, quality.shadowMapSize);
    glDisable(GL_DEPTH_TEST);
    _drawnShadows = quality.softShadows ? Soft : Hard;
    // Lets the device start on the map before Draw is called.
    glFlush();
}

void ScenePass::Draw(const DrawList& list, const Quality::Settings& quality, Color background, const Surface& target) {
    if (!_drawnShadows) DrawShadows(list, quality);
    // Emptied at once, so the next Draw cannot take this list's shadows for its own.
    const Shadows shadows = *std::exchange(_drawnShadows, std::nullopt);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);

    target.Bind();
    glClearColor(background.r, background.g, background.b, background.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (shadows != None) glBindTexture(GL_TEXTURE_2D, _shadowMap->depth);
    DrawTriangles(list, list.Opaque(), shadows, list.OpaqueBatches());

    glEnable(GL_BLEND);
    // The source is added as it is, its colours being multiplied by alpha already.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Blended triangles are still hidden by opaque ones, but leave no depth that would hide other
    // blended ones behind them.
    glDepthMask(GL_FALSE);
    DrawTriangles(list, list.Blended(), None);
    // glClear obeys the depth mask too, so leaving it off would keep old depths in the next frame.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
}

void ScenePass::DrawShadowMap(const DrawList& list, int size) {
    if (!_shadowMap || _shadowMap->size != size) _shadowMap.emplace(size);
    glBindFramebuffer(GL_FRAMEBUFFER, _shadowMap->framebuffer);
    glViewport(0, 0, size, size);
    // Cleared while the scissor test is off, since that would keep the clear from the rim.
    glClear(GL_DEPTH_BUFFER_BIT);
    // The rim stays empty, since all that lies outside the map reads from it.
    glEnable(GL_SCISSOR_TEST);
    // At a size of 1024 this draws on texels 1 to 1022 and leaves 0 and 1023 empty.
    glScissor(1, 1, size - 2, size - 2);
    _shadowMap->program.Use();
    glUniformMatrix4fv(_shadowMap->viewProjection, 1, GL_FALSE, &list.SunView()->viewProjection[0][0]);
    DrawAll(_casterStream, list.Casters());
    glDisable(GL_SCISSOR_TEST);
}

void ScenePass::DrawTriangles(const DrawList& list, const Triangles<SceneVertex>& triangles, Shadows shadows,
                              std::span<const DrawList::Batch> batches) {
    if (triangles.indices.empty()) return;
    // A reference into the array, so a shader made here stays for later draws.
    std::optional<Shader>& shader = _shaders[shadows];
    if (!shader) shader.emplace(shadows);
    const Light& light = list.GetLight();
    shader->program.Use();
    glUniformMatrix4fv(shader->viewProjection, 1, GL_FALSE, &list.GetView().viewProjection[0][0]);
    // The sun's view is read only when there are shadows, which takes a list with casters.
    if (shadows != None) glUniformMatrix4fv(shader->toShadowMap, 1, GL_FALSE, &list.SunView()->viewProjection[0][0]);
    glUniform2f(shader->fogRange, light.fog.x, light.fog.y);
    glUniform3f(shader->fogColor, light.background.r, light.background.g, light.background.b);
    DrawAll(_stream, triangles, batches);
}

}  // namespace Engine::Gl
