#include "engine/rendering/gl/SampleAverage.h"

namespace Engine::Gl {
namespace {

constexpr std::string_view VertexShader = R"(
void main() { gl_Position = vec4(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0, 0.0, 1.0); })";

constexpr std::string_view FragmentShader = R"(
uniform highp sampler2DMS samples;
out vec4 color;
void main() {
    ivec2 here = ivec2(gl_FragCoord.xy);
    vec4 sum = vec4(0.0);
    for (int i = 0; i < SAMPLES; ++i) sum += texelFetch(samples, here, i);
    color = sum / float(SAMPLES);
})";

}  // namespace

bool SampleAverage::IsSupported() {
    GLint major = 0;
    GLint minor = 0;
    glGetIntegerv(GL_MAJOR_VERSION, &major);
    glGetIntegerv(GL_MINOR_VERSION, &minor);
    return major > 3 || (major == 3 && minor >= 1);
}

SampleAverage::SampleAverage()
    : _program(VertexShader, FragmentShader, fmt::format("#define SAMPLES {}", RenderTarget::SampleCount), 310) {}

void SampleAverage::Apply(const RenderTarget& source, const Surface& target) const {
    target.Bind();
    _program.Use();
    glBindTexture(GL_TEXTURE_2D_MULTISAMPLE, source.ColorTexture());
    glBindVertexArray(_noVertices);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindTexture(GL_TEXTURE_2D_MULTISAMPLE, 0);
}

}  // namespace Engine::Gl
