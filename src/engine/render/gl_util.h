// Bits of GL state that every pass of the renderer sets.
#pragma once

#include <GLES3/gl3.h>

#include <cstddef>

#include "engine/render/shader.h"

namespace marrow {

// GL takes the offset of a vertex attribute in the bound buffer as a pointer.
inline const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

// Colours are premultiplied throughout; the destination alpha is left as it is.
inline void SetBlend(BlendMode blend) {
    switch (blend) {
        case BlendMode::Opaque:
            glDisable(GL_BLEND);
            break;
        case BlendMode::Alpha:
            glEnable(GL_BLEND);
            glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
            break;
        case BlendMode::Additive:
            glEnable(GL_BLEND);
            glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
            break;
    }
}

}  // namespace marrow
