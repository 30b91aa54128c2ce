/*
 * Draws a picture onto a target through one full-screen shader that mixes each pixel with its
 * neighbours along an edge.
 */
#include "engine/rendering/gl/EdgeFilter.h"

namespace Engine::Gl {
namespace {

// Neighbours are clamped to the picture, since fetching outside it is undefined. With black below
// and white above, along.x becomes 3 * 0.28 / 3.05, about 0.275, and along.y 0, so the blur runs
// sideways. The 0.05 prevents a division by zero where the picture is flat.
constexpr std::string_view FragmentShader = R"(
uniform sampler2D picture;
out vec4 color;
void main() {
    ivec2 here = ivec2(gl_FragCoord.xy);
    ivec2 low = max(here - 1, 0);
    ivec2 high = min(here + 1, textureSize(picture, 0) - 1);
    vec3 middle = texelFetch(picture, here, 0).rgb;
    vec3 left = texelFetch(picture, ivec2(low.x, here.y), 0).rgb;
    vec3 right = texelFetch(picture, ivec2(high.x, here.y), 0).rgb;
    vec3 below = texelFetch(picture, ivec2(here.x, low.y), 0).rgb;
    vec3 above = texelFetch(picture, ivec2(here.x, high.y), 0).rgb;
    // A change from below to above is an edge that runs sideways, and the other way round.
    vec2 along = vec2(dot(abs(above - below), vec3(1.0)), dot(abs(right - left), vec3(1.0)));
    along *= 0.28 / (along.x + along.y + 0.05);
    color = vec4(middle + along.x * (left + right - 2.0 * middle) + along.y * (below + above - 2.0 * middle), 1.0);
})";

}  // namespace

EdgeFilter::EdgeFilter() : _pass(FragmentShader) {}

void EdgeFilter::Apply(const RenderTarget& source, const Surface& target) const {
    _pass.Draw(GL_TEXTURE_2D, source.ColorTexture(), target);
}

}  // namespace Engine::Gl
