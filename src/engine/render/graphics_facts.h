// What the GL context tells of the graphics device. A fact the driver does not give stays empty
// (texts) or -1 (numbers), so that nobody shows a made-up value.
#pragma once

#include <string>

namespace marrow {

struct GraphicsFacts {
    std::string api;           // the API the context speaks ("OpenGLES3")
    std::string vendor;        // GL_VENDOR
    std::string renderer;      // GL_RENDERER
    std::string version;       // GL_VERSION
    int memoryMegabytes = -1;  // dedicated video memory, only where an extension reports it
};

}  // namespace marrow
