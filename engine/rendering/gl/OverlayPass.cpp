#include "engine/rendering/gl/OverlayPass.h"

namespace Engine::Gl {
namespace {

constexpr std::string_view VertexShader = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 texturePoint;
layout(location = 2) in vec4 vertexColor;
uniform vec2 screenSize;
out vec2 uv;
out vec4 tint;
void main() {
    gl_Position = vec4(position / screenSize * 2.0 - 1.0, 0.0, 1.0);
    uv = texturePoint;
    tint = vertexColor;
})";

constexpr std::string_view FragmentShader = R"(
uniform sampler2D picture;
in vec2 uv;
in vec4 tint;
out vec4 color;
void main() {
    color = tint * texture(picture, uv);
})";

void SetClip(const std::optional<OverlayClip>& clip, Vec2 screen) {
    if (!clip) return glDisable(GL_SCISSOR_TEST);
    const glm::ivec2 min = glm::round(glm::clamp(clip->min, Vec2(0.f), screen));
    const glm::ivec2 max = glm::round(glm::clamp(clip->max, Vec2(min), screen));
    glEnable(GL_SCISSOR_TEST);
    glScissor(min.x, min.y, max.x - min.x, max.y - min.y);
}

}  // namespace

OverlayPass::Shader::Shader() : program(VertexShader, FragmentShader), screenSize(program.Uniform("screenSize")) {}

OverlayPass::OverlayPass()
    : _stream(sizeof(OverlayVertex), {{2, GL_FLOAT, offsetof(OverlayVertex, position)},
                                      {2, GL_FLOAT, offsetof(OverlayVertex, uv)},
                                      {4, GL_UNSIGNED_BYTE, offsetof(OverlayVertex, color)}}) {
    // Plain colours are drawn by the same program as pictures, through a white picture: a software driver readies
    // each program on its first use, at a cost of several milliseconds.
    const std::array<std::uint8_t, 4> white{255, 255, 255, 255};
    BindSmooth(_white);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white.data());
}

void OverlayPass::Prepare(const Surface& target) {
    if (_shader) return;
    // The driver readies the program for a target on its first draw. A triangle of no size drawn early, while the
    // frame's icons are still being painted on other threads, spares the overlay that wait.
    const std::array<OverlayVertex, 3> nothing{};
    const std::array<std::uint32_t, 3> indices{0, 1, 2};
    BeginDrawing(target);
    _stream.Upload(std::as_bytes(std::span(nothing)), indices);
    glBindTexture(GL_TEXTURE_2D, _white);
    Stream::Draw(0, indices.size());
    glDisable(GL_BLEND);
}

void OverlayPass::Draw(const Overlay& overlay, const Surface& target) {
    std::erase_if(_copies, [](const auto& entry) { return !entry.second.original.IsAlive(); });
    BeginDrawing(target);
    const Vec2 screen = target.size;
    _stream.Upload(std::as_bytes(std::span(overlay.Vertices())), overlay.Indices());
    for (const Overlay::Batch& batch : overlay.Batches()) {
        if (batch.isTextured && !batch.texture) continue;
        if (batch.isTextured) {
            Bind(*batch.texture);
        } else {
            glBindTexture(GL_TEXTURE_2D, _white);
        }
        SetClip(batch.clip, screen);
        Stream::Draw(batch.firstIndex, batch.indexCount);
    }
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
}

void OverlayPass::BeginDrawing(const Surface& target) {
    target.Bind();
    if (!_shader) _shader.emplace();
    _shader->program.Use();
    glUniform2f(_shader->screenSize, float(target.size.x), float(target.size.y));
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void OverlayPass::Bind(const Texture& texture) {
    Copy& copy = _copies[&texture];
    const glm::ivec2 size(texture.Width(), texture.Height());
    const bool isAlpha = texture.Format() == PixelFormat::Alpha;
    const GLenum format = isAlpha ? GL_RED : GL_RGBA;
    const auto [first, end] = texture.TakeChangedRows();
    glBindTexture(GL_TEXTURE_2D, copy.name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);

    if (copy.size != size) {
        copy.original = texture.GetLifetime();
        copy.size = size;
        BindSmooth(copy.name);
        glTexImage2D(GL_TEXTURE_2D, 0, isAlpha ? GL_R8 : GL_RGBA8, size.x, size.y, 0, format, GL_UNSIGNED_BYTE,
                     texture.Pixels().data());
        if (!isAlpha) return;
        for (const GLenum channel : {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B}) {
            glTexParameteri(GL_TEXTURE_2D, channel, GL_ONE);
        }
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
    } else if (first < end) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, size.x, end - first, format, GL_UNSIGNED_BYTE,
                        &texture.Pixels()[std::size_t(first) * size.x * texture.BytesPerPixel()]);
    }
}

}  // namespace Engine::Gl
