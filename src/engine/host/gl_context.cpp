/*
 * Starts SDL video, opens a window and makes a GL ES 3.0 context current; destruction undoes this
 * in reverse. The order matters: driver hint, video start, attributes, window, context. A
 * constructor that throws gets no destructor call, so the later failure paths undo by hand what
 * was already started.
 */
#include "engine/host/gl_context.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>

#include "engine/host/host_error.h"

namespace marrow {
namespace {

constexpr const char* kOffscreenDriver = "offscreen";

}  // namespace

bool GlContext::OffscreenRequested() {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    // An exact match: a list such as "x11,offscreen" does not count as asking for it.
    return driver != nullptr && std::strcmp(driver, kOffscreenDriver) == 0;
}

namespace {
std::string ProgramName(const GlContext::Options& options) {
    return options.title.empty() ? std::string("This program") : options.title;
}
}  // namespace

GlContext::GlContext(const Options& options) {
    offscreen_ = options.offscreen || OffscreenRequested();
    // SDL picks its driver while video starts, so the hint has to come first. Override priority
    // makes it win over SDL_VIDEODRIVER in the environment.
    if (options.offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, kOffscreenDriver, SDL_HINT_OVERRIDE);
    // Skipped when a driver is named, since that driver may need neither variable.
    if (!offscreen_ && std::getenv("SDL_VIDEODRIVER") == nullptr && std::getenv("DISPLAY") == nullptr &&
        std::getenv("WAYLAND_DISPLAY") == nullptr) {
        throw HostError(
            ProgramName(options) +
            " needs a display, and none was found (neither DISPLAY nor WAYLAND_DISPLAY is set). "
            "Start it from a desktop session, or set SDL_VIDEODRIVER=offscreen to run it without one.");
    }
    if (options.offscreen) {
        // A fresh start of video, so the offscreen driver is taken even after a windowed run.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw HostError(std::string("the video system cannot start: ") + SDL_GetError());
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    // Reached when a display variable is set but stale, for example, and SDL settled on the
    // offscreen driver instead.
    if (!offscreen_ && driver != nullptr && std::strcmp(driver, kOffscreenDriver) == 0) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw HostError(
            ProgramName(options) +
            " needs a display, and the one named cannot be opened. Start it from a desktop session, "
            "or set SDL_VIDEODRIVER=offscreen to run it without one.");
    }
    // SDL applies these attributes to windows and contexts created afterwards, so they must
    // precede SDL_CreateWindow.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // The frame is drawn off screen with its own depth and multisampling; the window needs neither.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (offscreen_) flags |= SDL_WINDOW_HIDDEN;
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               options.size.x, options.size.y, flags);
    if (window_ == nullptr) {
        // Copied before the clean-up, whose SDL calls may replace the error text.
        const std::string why = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw HostError("cannot open a window: " + why);
    }
    context_ = SDL_GL_CreateContext(window_);
    if (context_ == nullptr) {
        const std::string why = SDL_GetError();
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw HostError("this machine offers no OpenGL ES 3.0 context: " + why);
    }
    SDL_GL_MakeCurrent(window_, context_);
}

GlContext::~GlContext() {
    // The context goes before its window. SDL counts subsystem starts, so the last call balances
    // the constructor's.
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

glm::ivec2 GlContext::windowSize() const {
    glm::ivec2 size;
    SDL_GetWindowSize(window_, &size.x, &size.y);
    return size;
}

glm::ivec2 GlContext::drawableSize() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(window_, &size.x, &size.y);
    return size;
}

void GlContext::Resize(glm::ivec2 size) {
    SDL_SetWindowSize(window_, size.x, size.y);
}

void GlContext::Swap() {
    SDL_GL_SwapWindow(window_);
}

bool GlContext::SetVsync(bool on) {
    // The interval belongs to the current context, which the constructor made this one. SDL
    // returns 0 on success.
    return SDL_GL_SetSwapInterval(on ? 1 : 0) == 0;
}

}  // namespace marrow
