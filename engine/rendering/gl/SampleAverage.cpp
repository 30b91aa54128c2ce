/*
 * Averages each pixel's samples in a shader, for devices with OpenGL ES 3.1 or later.
 */
#include "engine/rendering/gl/SampleAverage.h"

namespace Engine::Gl {
namespace {

// The target's pixel position picks the source's texel, so both need the same size. One white
// sample among three black ones gives 0.25.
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

// Multisampled samplers need version 310 of the language.
SampleAverage::SampleAverage()
    : _pass(FragmentShader, fmt::format("#define SAMPLES {}", RenderTarget::SampleCount), 310) {}

void SampleAverage::Apply(const RenderTarget& source, const Surface& target) const {
    _pass.Draw(GL_TEXTURE_2D_MULTISAMPLE, source.ColorTexture(), target);
}

}  // namespace Engine::Gl
