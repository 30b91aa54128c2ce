#include "engine/rendering/gl/OverlayPass.h"

namespace Engine::Gl {
namespace {

constexpr std::string_view VertexShader = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 texturePoint;
layout(location = 2) in vec4 vertexColor;
layout(location = 3) in vec2 pictureShares;
uniform vec2 screenSize;
out vec2 uv;
out vec4 tint;
out vec2 shares;
void main() {
    gl_Position = vec4(position / screenSize * 2.0 - 1.0, 0.0, 1.0);
    uv = texturePoint;
    tint = vertexColor;
    shares = pictureShares;
})";

// Both pictures are read everywhere, which keeps the reads out of branches. The white one's texture gives its one
// channel as alpha.
constexpr std::string_view FragmentShader = R"(
uniform sampler2D coloredPicture;
uniform sampler2D whitePicture;
in vec2 uv;
in vec4 tint;
in vec2 shares;
out vec4 color;
void main() {
    vec4 shown = mix(vec4(1.0), texture(coloredPicture, uv), shares.x);
    color = tint * mix(shown, texture(whitePicture, uv), shares.y);
})";

void SetClip(const std::optional<OverlayClip>& clip, Vec2 screen) {
    if (!clip) return glDisable(GL_SCISSOR_TEST);
    const glm::ivec2 min = glm::round(glm::clamp(clip->min, Vec2(0.f), screen));
    const glm::ivec2 max = glm::round(glm::clamp(clip->max, Vec2(min), screen));
    glEnable(GL_SCISSOR_TEST);
    glScissor(min.x, min.y, max.x - min.x, max.y - min.y);
}

}  // namespace

OverlayPass::Shader::Shader() : program(VertexShader, FragmentShader), screenSize(program.Uniform("screenSize")) {
    program.Use();
    glUniform1i(program.Uniform("coloredPicture"), Overlay::Colored);
    glUniform1i(program.Uniform("whitePicture"), Overlay::White);
}

OverlayPass::OverlayPass()
    : _stream(sizeof(OverlayVertex), {{2, GL_FLOAT, offsetof(OverlayVertex, position)},
                                      {2, GL_FLOAT, offsetof(OverlayVertex, uv)},
                                      {4, GL_UNSIGNED_BYTE, offsetof(OverlayVertex, color)},
                                      {2, GL_UNSIGNED_BYTE, offsetof(OverlayVertex, shares)}}) {}

void OverlayPass::Prepare(const Surface& target) {
    if (_shader) return;
    // The driver readies the program for a target on its first draw. A triangle of no size drawn early, while the
    // frame's icons are still being painted on other threads, spares the overlay that wait.
    const std::array<OverlayVertex, 3> nothing{};
    const std::array<std::uint32_t, 3> indices{0, 1, 2};
    BeginDrawing(target);
    _stream.Upload(std::as_bytes(std::span(nothing)), indices);
    Stream::Draw(0, indices.size());
    // The other passes bind their pictures to the first unit.
    glActiveTexture(GL_TEXTURE0);
    glDisable(GL_BLEND);
}

void OverlayPass::Draw(const Overlay& overlay, const Surface& target) {
    std::erase_if(_copies, [](const auto& entry) { return !entry.second.original.IsAlive(); });
    BeginDrawing(target);
    const Vec2 screen = target.size;
    _stream.Upload(std::as_bytes(std::span(overlay.Vertices())), overlay.Indices());
    for (const Overlay::Batch& batch : overlay.Batches()) {
        const auto isGone = [&](std::size_t slot) { return batch.isUsed[slot] && !batch.pictures[slot]; };
        if (isGone(Overlay::Colored) || isGone(Overlay::White)) continue;
        // A slot that the batch leaves unused keeps the picture before, as a change would cost the driver a copy of
        // its state.
        for (std::size_t slot = 0; slot < Overlay::SlotCount; ++slot) {
            if (batch.isUsed[slot]) Bind(slot, *batch.pictures[slot]);
        }
        SetClip(batch.clip, screen);
        Stream::Draw(batch.firstIndex, batch.indexCount);
    }
    glActiveTexture(GL_TEXTURE0);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
}

void OverlayPass::BeginDrawing(const Surface& target) {
    target.Bind();
    if (!_shader) _shader.emplace();
    _shader->program.Use();
    glUniform2f(_shader->screenSize, float(target.size.x), float(target.size.y));
    // Pictures of the slots' own formats, so that the driver readies the program once for all the overlay's draws.
    Bind(Overlay::Colored, _blankColored);
    Bind(Overlay::White, _blankWhite);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void OverlayPass::Bind(std::size_t slot, const Texture& texture) {
    glActiveTexture(GL_TEXTURE0 + GLenum(slot));
    Copy& copy = _copies[&texture];
    const glm::ivec2 size(texture.Width(), texture.Height());
    const bool isAlpha = texture.Format() == PixelFormat::Alpha;
    const GLenum format = isAlpha ? GL_RED : GL_RGBA;
    const auto [first, end] = texture.TakeChangedRows();
    glBindTexture(GL_TEXTURE_2D, copy.name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);

    if (copy.size != size) {
        BindSmooth(copy.name);
        glTexImage2D(GL_TEXTURE_2D, 0, isAlpha ? GL_R8 : GL_RGBA8, size.x, size.y, 0, format, GL_UNSIGNED_BYTE,
                     texture.Pixels().data());
        copy.original = texture.GetLifetime();
        copy.size = size;
        if (isAlpha) {
            for (const GLenum channel : {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B}) {
                glTexParameteri(GL_TEXTURE_2D, channel, GL_ONE);
            }
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
        }
    } else if (first < end) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, size.x, end - first, format, GL_UNSIGNED_BYTE,
                        &texture.Pixels()[std::size_t(first) * size.x * texture.BytesPerPixel()]);
    }
    for (const TextureWrite& write : texture.TakeWrites()) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, write.x, write.y, write.width, write.height, format, GL_UNSIGNED_BYTE,
                        write.pixels.data());
    }
    texture.Uploaded();
}

}  // namespace Engine::Gl
