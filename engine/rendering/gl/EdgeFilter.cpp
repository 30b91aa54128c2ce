#include "engine/rendering/gl/EdgeFilter.h"

namespace Engine::Gl {
namespace {

constexpr std::string_view VertexShader = R"(
void main() { gl_Position = vec4(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0, 0.0, 1.0); })";

constexpr std::string_view FragmentShader = R"(
uniform sampler2D picture;
out vec4 color;
void main() {
    vec2 pixel = 1.0 / vec2(textureSize(picture, 0));
    vec2 here = gl_FragCoord.xy * pixel;
    vec2 rising = 0.5 * pixel;
    vec2 falling = vec2(rising.x, -rising.y);
    const vec4 brightness = vec4(0.3, 0.59, 0.11, 0.0);
    float a = dot(texture(picture, here + rising) - texture(picture, here - rising), brightness);
    float b = dot(texture(picture, here + falling) - texture(picture, here - falling), brightness);
    vec2 edge = vec2(b - a, a + b);
    vec2 along = edge / (length(edge) + 0.03) * pixel * 0.8;
    color = 0.5 * (texture(picture, here + along) + texture(picture, here - along));
})";

}  // namespace

EdgeFilter::EdgeFilter() : _program(VertexShader, FragmentShader) {}

void EdgeFilter::Apply(const RenderTarget& source, const RenderTarget& target) const {
    target.Bind();
    _program.Use();
    glBindTexture(GL_TEXTURE_2D, source.ColorTexture());
    glBindVertexArray(_noVertices);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

}  // namespace Engine::Gl
