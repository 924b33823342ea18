/*
 * Builds a program on its first request and returns that one until Clear, which leaves earlier
 * references dangling.
 */
#include "engine/render/gl_programs.h"

namespace marrow {

GlProgram& GlPrograms::Get(ShaderProgram which) {
    std::unique_ptr<GlProgram>& program = programs_[static_cast<int>(which)];
    if (!program) program = std::make_unique<GlProgram>(GetShaderSource(which));
    return *program;
}

void GlPrograms::Clear() {
    for (auto& program : programs_) program.reset();
}

}  // namespace marrow
