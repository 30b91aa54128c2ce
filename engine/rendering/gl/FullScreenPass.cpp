/*
 * Runs a fragment shader over every pixel of a target by drawing one oversized triangle, whose
 * corners come from gl_VertexID alone.
 */
#include "engine/rendering/gl/FullScreenPass.h"

namespace Engine::Gl {
namespace {

// The corners are (-1, -1), (3, -1) and (-1, 3); the long edge passes through (1, 1), so the clip
// square is covered.
constexpr std::string_view VertexShader = R"(
void main() { gl_Position = vec4(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0, 0.0, 1.0); })";

}  // namespace

FullScreenPass::FullScreenPass(std::string_view fragmentShader, std::string_view defines, int version)
    : _program(VertexShader, fragmentShader, defines, version) {}

void FullScreenPass::Draw(GLenum kind, GLuint texture, const Surface& target) const {
    target.Bind();
    _program.Use();
    glBindTexture(kind, texture);
    glBindVertexArray(_noVertices);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindTexture(kind, 0);
}

}  // namespace Engine::Gl
