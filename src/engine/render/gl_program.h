// One linked GLSL ES program of the renderer, with the locations of its uniforms looked up once
// each (a lookup by name is a string search in the driver).
#pragma once

#include <GLES3/gl3.h>

#include <string>
#include <unordered_map>

#include "engine/render/shader_sources.h"

namespace marrow {

class GlProgram {
public:
    // Compiles and links the two stages; throws std::runtime_error with the driver's log when
    // either fails. Needs a current GL context.
    explicit GlProgram(const ShaderSource& source);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    GLuint id() const { return id_; }
    // -1 when the program has no such uniform (the driver then ignores the write).
    GLint Uniform(const std::string& name);

private:
    GLuint id_ = 0;
    std::unordered_map<std::string, GLint> uniforms_;
};

}  // namespace marrow
