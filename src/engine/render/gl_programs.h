// The renderer's fixed set of programs, each compiled and linked the first time something draws
// with it: the first frame (a page of the canvas) needs only one or two of the six, and without a
// warm shader cache a software rasteriser spends tens of milliseconds on each.
#pragma once

#include <array>
#include <memory>

#include "engine/render/gl_program.h"
#include "engine/render/shader_sources.h"

namespace marrow {

class GlPrograms {
public:
    // Links on first use; throws std::runtime_error when the program will not build.
    GlProgram& Get(ShaderProgram which);
    // Deletes the programs (the GL context must still be current).
    void Clear();

private:
    std::array<std::unique_ptr<GlProgram>, static_cast<int>(ShaderProgram::Count)> programs_;
};

}  // namespace marrow
