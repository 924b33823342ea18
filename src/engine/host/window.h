// The desktop host: a resizable portrait window with the program's title that fits the desktop (the
// reference 720x1280, scaled down when the desktop is smaller), a GL ES 3 context and the renderer,
// the real clock, input, and the frame loop that the game's main() runs:
//
//   marrow::Window window({});                       // throws HostError with a clear message
//   marrow::Engine engine(window.clock(), seed, marrow::Assets::Default());
//   return window.Run(engine);                       // until the game quits, the window closes or SIGTERM
//
// One frame: poll events into engine.input() (and tell the scene of focus, pause and quit), step the
// engine, draw unless minimised, then sleep until the next frame is due at the engine's target rate.
#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <string>

#include "engine/host/event_translator.h"
#include "engine/host/frame_pacer.h"
#include "engine/host/gl_context.h"
#include "engine/host/system_clock.h"
#include "engine/render/render_system.h"

union SDL_Event;

namespace marrow {

class Engine;

struct WindowOptions {
    glm::ivec2 size{0};    // window size; zero: fit the reference size to the desktop
    int samples = 4;       // multisampling of the frame
    std::string iconFile;  // a PNG; empty: the built-in icon
    std::string title;     // the window's title, the program's name in messages
};

class Window {
public:
    static constexpr glm::ivec2 kReferenceSize{720, 1280};
    // Share of the desktop's usable height that a fitted window takes.
    static constexpr float kDesktopShare = 0.9f;

    explicit Window(const WindowOptions& options);
    ~Window();

    const SystemClock& clock() const { return clock_; }
    RenderSystem& renderer() { return *renderer_; }
    GlContext& context() { return *context_; }

    // Reads the pending events into the engine's input; false once the game should end.
    bool PumpEvents(Engine& engine);
    // Draws and shows the frame (not while minimised).
    void Draw();
    // Runs frames until quit; returns the process's exit code.
    int Run(Engine& engine);

    bool minimised() const { return minimised_; }
    // Sees every SDL event before the game's input does (a debug overlay's own input); an event for
    // which it returns true is the overlay's alone and does not reach the game.
    void SetEventHook(std::function<bool(const SDL_Event&)> hook) { eventHook_ = std::move(hook); }
    // Draws over each frame, into the frame itself (so screenshots show it), before it is shown.
    void SetOverlay(std::function<void()> overlay) { overlay_ = std::move(overlay); }

private:
    void UpdateSizes();

    SystemClock clock_;
    std::unique_ptr<GlContext> context_;
    std::unique_ptr<RenderSystem> renderer_;
    EventTranslator translator_;
    FramePacer pacer_;
    bool minimised_ = false;
    bool quit_ = false;
    std::function<bool(const SDL_Event&)> eventHook_;
    std::function<void()> overlay_;
};

}  // namespace marrow
