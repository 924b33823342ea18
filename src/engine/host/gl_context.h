// An SDL window with an OpenGL ES 3.0 context, shown on the desktop or made off screen
// (SDL_VIDEODRIVER=offscreen). SDL quietly falls back to the offscreen driver when there is no
// display; the context refuses that unless offscreen was asked for, so that a missing display is
// reported rather than an invisible game started.
#pragma once

#include <glm/glm.hpp>
#include <string>

struct SDL_Window;

namespace marrow {

class GlContext {
public:
    struct Options {
        std::string title;           // the window's, and the program's name in messages
        glm::ivec2 size{720, 1280};  // window pixels
        bool offscreen = false;      // force the offscreen driver (headless runs)
        bool resizable = true;
    };

    // Throws HostError when there is no display or no GL ES 3 context.
    explicit GlContext(const Options& options);
    ~GlContext();
    GlContext(const GlContext&) = delete;
    GlContext& operator=(const GlContext&) = delete;

    SDL_Window* window() const { return window_; }
    glm::ivec2 windowSize() const;
    glm::ivec2 drawableSize() const;
    void Resize(glm::ivec2 size);
    void Swap();
    // Asks for vertical sync; false when the driver refuses.
    bool SetVsync(bool on);
    bool offscreen() const { return offscreen_; }

    // True when SDL_VIDEODRIVER asks for the offscreen driver.
    static bool OffscreenRequested();

private:
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool offscreen_ = false;
};

}  // namespace marrow
