#pragma once

#include <span>
#include <string_view>

#include <GLES3/gl31.h>

#include "engine/core/Math.h"

/// Owners of OpenGL objects. They must end before the context does.
namespace Engine::Gl {

/// The name of one object, made and deleted by the given functions.
template <void (*Generate)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)>
class Name {
public:
    Name() { Generate(1, &_name); }
    Name(const Name&) = delete;
    Name& operator=(const Name&) = delete;
    ~Name() { Delete(1, &_name); }

    operator GLuint() const { return _name; }

private:
    GLuint _name = 0;
};

using TextureName = Name<glGenTextures, glDeleteTextures>;
using FramebufferName = Name<glGenFramebuffers, glDeleteFramebuffers>;
using RenderbufferName = Name<glGenRenderbuffers, glDeleteRenderbuffers>;

/// Binds the texture and has it filtered linearly and clamped at its edges.
void BindSmooth(GLuint texture);

class Program {
public:
    /// `defines` goes in front of both sources, which are in that version of the shading language. Throws
    /// `std::runtime_error` with the compiler's complaint.
    Program(std::string_view vertexSource, std::string_view fragmentSource, std::string_view defines = {},
            int version = 300);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program() { glDeleteProgram(_name); }

    void Use() const { glUseProgram(_name); }
    GLint Uniform(const char* name) const { return glGetUniformLocation(_name, name); }

private:
    GLuint _name;
};

/// Indexed triangles that are replaced every frame.
class Stream {
public:
    /// Floats are taken as they are, and bytes as fractions of 255.
    struct Attribute {
        GLint size;
        GLenum type;
        std::size_t offset;
    };

    Stream(std::size_t vertexSize, std::initializer_list<Attribute> attributes);

    /// Leaves the stream bound.
    void Upload(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices);
    static void Draw(std::size_t firstIndex, std::size_t indexCount);

private:
    /// It only grows, and with room to spare: a new size in every frame would have the driver allocate in every frame.
    struct Buffer {
        void Fill(GLenum target, std::span<const std::byte> bytes);

        Name<glGenBuffers, glDeleteBuffers> name;
        GLsizeiptr capacity = 0;
    };

    Name<glGenVertexArrays, glDeleteVertexArrays> _layout;
    Buffer _vertices;
    Buffer _indices;
};

}  // namespace Engine::Gl
