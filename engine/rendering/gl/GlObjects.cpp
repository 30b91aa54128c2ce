/*
 * Builds shader programs, sets up texture filtering and streams indexed triangles to the device. A
 * Program compiles both stages through one helper and throws with the driver's log when a stage or
 * the link fails. A Stream records its vertex layout once, when it is made. Upload then binds that
 * layout and refills the buffers, and Draw reads from whichever layout is bound, so the Upload has
 * to come first.
 */
#include "engine/rendering/gl/GlObjects.h"

namespace Engine::Gl {
namespace {

// The version has to open an ES source, so the defines go after it and the precision line.
void AttachShader(GLuint program, GLenum stage, int version, std::string_view defines, std::string_view body) {
    const std::string source = fmt::format("#version {} es\nprecision highp float;\n{}\n{}", version, defines, body);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    std::array<char, 1024> complaint{};
    glGetShaderInfoLog(shader, complaint.size(), nullptr, complaint.data());
    glAttachShader(program, shader);
    // An attached shader is only marked here, and goes once the program lets go of it. Doing so
    // before the check covers the failing path too.
    glDeleteShader(shader);
    if (!compiled) throw std::runtime_error(fmt::format("A shader does not compile: {}", complaint.data()));
}

}  // namespace

void BindSmooth(GLuint texture) {
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

Program::Program(std::string_view vertexSource, std::string_view fragmentSource, std::string_view defines, int version)
    : _name(glCreateProgram()) {
    AttachShader(_name, GL_VERTEX_SHADER, version, defines, vertexSource);
    AttachShader(_name, GL_FRAGMENT_SHADER, version, defines, fragmentSource);
    glLinkProgram(_name);
    GLint linked = GL_FALSE;
    glGetProgramiv(_name, GL_LINK_STATUS, &linked);
    if (linked) return;
    std::array<char, 1024> complaint{};
    glGetProgramInfoLog(_name, complaint.size(), nullptr, complaint.data());
    throw std::runtime_error(fmt::format("A shader does not link: {}", complaint.data()));
}

Stream::Stream(std::size_t vertexSize, std::initializer_list<Attribute> attributes) {
    glBindVertexArray(_layout);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices.name);
    // The vertex array remembers this binding, so the layout must be bound before it.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices.name);
    GLuint location = 0;
    for (const Attribute& attribute : attributes) {
        glEnableVertexAttribArray(location);
        // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes offsets into the bound buffer as pointers.
        const auto* offset = reinterpret_cast<const void*>(attribute.offset);
        // Locations follow the order of the list. All types but floats are normalised, so a byte
        // of 255 reaches the shader as 1.0.
        glVertexAttribPointer(location++, attribute.size, attribute.type, attribute.type != GL_FLOAT,
                              GLsizei(vertexSize), offset);
    }
}

void Stream::Upload(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices) {
    // This comes first because filling the index buffer binds it into whichever vertex array is
    // current.
    glBindVertexArray(_layout);
    _vertices.Fill(GL_ARRAY_BUFFER, vertices);
    _indices.Fill(GL_ELEMENT_ARRAY_BUFFER, std::as_bytes(indices));
}

void Stream::Buffer::Fill(GLenum target, std::span<const std::byte> bytes) {
    // OpenGL refuses to map a range of no length.
    if (bytes.empty()) return;
    glBindBuffer(target, name);
    if (std::ssize(bytes) > capacity) {
        // Half as much again is reserved: 1000 bytes make room for 1500, so 1400 in a later frame
        // need no new storage.
        capacity = std::ssize(bytes) * 3 / 2;
        glBufferData(target, capacity, nullptr, GL_STREAM_DRAW);
    }
    // The old contents are given up, so the driver need not wait for draws that still read them.
    void* memory = glMapBufferRange(target, 0, std::ssize(bytes), GL_MAP_WRITE_BIT | GL_MAP_INVALIDATE_BUFFER_BIT);
    if (!memory) throw std::runtime_error("The graphics device is out of memory.");
    std::ranges::copy(bytes, static_cast<std::byte*>(memory));
    glUnmapBuffer(target);
}

void Stream::Draw(std::size_t firstIndex, std::size_t indexCount) {
    // The index count becomes a byte offset: index 6 starts at byte 24.
    const std::size_t offset = firstIndex * sizeof(std::uint32_t);
    // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes offsets into the bound buffer as pointers.
    glDrawElements(GL_TRIANGLES, GLsizei(indexCount), GL_UNSIGNED_INT, reinterpret_cast<const void*>(offset));
}

}  // namespace Engine::Gl
