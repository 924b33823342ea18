/*
 * Builds a program from two shader sources and remembers where its uniforms are. Each failure path
 * deletes the GL objects made so far before it throws, since the destructor does not run for a
 * constructor that throws. Construction, Uniform and destruction all call GL and need the context
 * to be current.
 */
#include "engine/render/gl_program.h"

#include <array>
#include <stdexcept>

namespace marrow {
namespace {

GLuint Compile(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        // Zeroed and filled by at most its own size, so the text stays terminated; longer logs are
        // cut.
        std::array<char, 2048> log{};
        glGetShaderInfoLog(shader, static_cast<GLsizei>(log.size()), nullptr, log.data());
        glDeleteShader(shader);
        throw std::runtime_error(std::string("a shader does not compile: ") + log.data());
    }
    return shader;
}

}  // namespace

GlProgram::GlProgram(const ShaderSource& source) {
    const GLuint vs = Compile(GL_VERTEX_SHADER, source.vertex);
    GLuint fs = 0;
    try {
        fs = Compile(GL_FRAGMENT_SHADER, source.fragment);
    } catch (...) {
        glDeleteShader(vs);
        throw;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // A shader still attached is only marked for deletion and goes with the program, so this is
    // right whether or not the link worked.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        std::array<char, 2048> log{};
        glGetProgramInfoLog(program, static_cast<GLsizei>(log.size()), nullptr, log.data());
        glDeleteProgram(program);
        throw std::runtime_error(std::string("a shader does not link: ") + log.data());
    }
    id_ = program;
}

GlProgram::~GlProgram() {
    glDeleteProgram(id_);
}

GLint GlProgram::Uniform(const std::string& name) {
    auto it = uniforms_.find(name);
    if (it != uniforms_.end()) return it->second;
    const GLint location = glGetUniformLocation(id_, name.c_str());
    // A location of -1 is cached too, and locations stay fixed because the program is never linked
    // again.
    uniforms_.emplace(name, location);
    return location;
}

}  // namespace marrow
