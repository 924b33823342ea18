/*
 * Opens the window, its GL context and the renderer, then runs the frame loop. Run() repeats
 * PumpEvents(), the engine's step, Draw() and the pacer's wait. Window events, SIGTERM and the
 * engine's own quit request all lead out of that loop, and the engine gets its quit notice after
 * it. The renderer lives inside the context's lifetime.
 */
#include "engine/host/window.h"

#include <SDL.h>

#include <atomic>
#include <cmath>
#include <csignal>

#include "engine/host/app_notices.h"
#include "engine/host/device.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"
#include "engine/scene/engine.h"
#include "engine/scene/log.h"

namespace marrow {
namespace {

std::atomic<bool> g_terminate{false};

// A signal can interrupt almost any code, so the handler only sets an atomic flag; PumpEvents()
// acts on it at the next frame.
void OnTerminate(int) {
    g_terminate = true;
}

// Uses one scale for both sides, so the portrait shape is kept, and caps it at 1, so the window is
// never enlarged. For a usable area of 1280x800 the height decides: 800 * 0.9 / 1280 = 0.5625,
// which gives 405x720. If the bounds cannot be read, the reference size is used.
glm::ivec2 FitToDesktop() {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0)
        return Window::kReferenceSize;
    const glm::vec2 reference(Window::kReferenceSize);
    const float scale = std::min({1.0f, usable.h * Window::kDesktopShare / reference.y,
                                  usable.w * Window::kDesktopShare / reference.x});
    return glm::ivec2(glm::round(reference * scale));
}

// The built-in icon: a yellow knob with an ink rim on a clear ground.
std::unique_ptr<Texture> DrawIcon() {
    constexpr int kSize = 64;
    auto icon = std::make_unique<Texture>(kSize, kSize);
    const glm::vec4 ink(0.231f, 0.184f, 0.29f, 1), yellow(1.0f, 0.773f, 0.192f, 1),
        light(1.0f, 0.93f, 0.7f, 1);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // Maps pixel centres to the range -1 to 1: column 0 gives about -0.98 and column 63
            // about 0.98. The larger ink disc is chosen first and the smaller yellow one replaces
            // it, which leaves the rim. The light spot fades out at a distance of 1 / 1.6 = 0.625
            // from its centre.
            const glm::vec2 p = (glm::vec2(x, y) + 0.5f) / (kSize * 0.5f) - 1.0f;
            const float d = glm::length(p);
            glm::vec4 c(0);
            if (d < 0.92f) c = ink;
            if (d < 0.8f)
                c = glm::mix(yellow, light,
                             std::clamp(1.0f - glm::length(p - glm::vec2(-0.3f, 0.35f)) * 1.6f, 0.0f, 1.0f));
            icon->SetPixel(x, y, c);
        }
    }
    return icon;
}

void SetIcon(SDL_Window* window, const std::string& file) {
    std::unique_ptr<Texture> icon = file.empty() ? DrawIcon() : Texture::FromPng(file);
    // A texture of zero width has no picture to show, so the built-in icon takes its place.
    if (icon->width() == 0) icon = DrawIcon();
    // SDL wants rows from the top.
    std::vector<std::uint8_t> rows(icon->pixels().size());
    const std::size_t row = static_cast<std::size_t>(icon->width()) * 4;
    for (int y = 0; y < icon->height(); ++y) {
        // The texture's rows start at the bottom: with a height of 64, output row 0 is copied from
        // row 63.
        std::copy_n(icon->pixels().data() + (icon->height() - 1 - y) * row, row, rows.data() + y * row);
    }
    // The surface borrows the memory of rows instead of copying it, so rows must outlive it; it is
    // freed before this function returns.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(rows.data(), icon->width(), icon->height(), 32,
                                                              static_cast<int>(row), SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) return;
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

}  // namespace

Window::Window(const WindowOptions& options) {
    // Stops SDL from making mouse events out of touches and touches out of mouse events, so that
    // one press does not arrive as both.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    GlContext::Options gl;
    gl.title = options.title;
    // Both sides must be positive; a size with only one side set is fitted to the desktop as well.
    if (options.size.x > 0 && options.size.y > 0) {
        gl.size = options.size;
        context_ = std::make_unique<GlContext>(gl);
    } else {
        // The desktop's size is known once video has started: open at the reference size, then fit.
        gl.size = kReferenceSize;
        context_ = std::make_unique<GlContext>(gl);
        context_->Resize(FitToDesktop());
        SDL_SetWindowPosition(context_->window(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    }
    SetIcon(context_->window(), options.iconFile);
    context_->SetVsync(false);  // frames are paced by sleeping, at the game's own rate
    // The renderer needs a current GL context, so it is built after the context.
    renderer_ = std::make_unique<RenderSystem>(RenderSystem::Options{options.samples});
    Device::SetGraphicsInfo(RenderSystem::GraphicsInfo());
    UpdateSizes();
    SDL_StartTextInput();
    std::signal(SIGTERM, OnTerminate);
}

Window::~Window() {
    std::signal(SIGTERM, SIG_DFL);
    SDL_StopTextInput();
    // GL objects must be released while their context still exists, so the renderer goes first.
    renderer_.reset();
    context_.reset();
}

// On high-density displays the drawable can have more pixels than the window has units, so the
// translator gets both sizes, while Screen gets pixels.
void Window::UpdateSizes() {
    const glm::ivec2 drawable = context_->drawableSize();
    translator_.SetSizes(context_->windowSize(), drawable);
    Screen::SetSize(drawable.x, drawable.y);
}

bool Window::PumpEvents(Engine& engine) {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        // An event the hook takes skips the notices below too, including quit and resize.
        if (eventHook_ && eventHook_(event)) continue;
        const EventTranslator::Notice notice = translator_.Translate(event, engine.input());
        switch (notice) {
            case EventTranslator::Notice::None:
                continue;
            case EventTranslator::Notice::Quit:
                quit_ = true;
                break;
            case EventTranslator::Notice::FocusGained:
            case EventTranslator::Notice::FocusLost:
                AppNotices::Focus(engine, notice == EventTranslator::Notice::FocusGained);
                break;
            case EventTranslator::Notice::Minimised:
                minimised_ = true;
                AppNotices::Pause(engine, true);
                break;
            case EventTranslator::Notice::Restored:
                // SDL can also report a restore after a maximise; the test keeps the scene from
                // getting a resume without a pause before it.
                if (minimised_) AppNotices::Pause(engine, false);
                minimised_ = false;
                break;
            case EventTranslator::Notice::Resized:
                UpdateSizes();
                break;
        }
    }
    // Reads and clears the flag in one step. quit_ itself is never reset, so later calls keep
    // returning false.
    if (g_terminate.exchange(false)) quit_ = true;
    if (engine.quitRequested()) quit_ = true;
    return !quit_;
}

void Window::Draw() {
    if (minimised_) return;
    renderer_->Render();
    if (overlay_) {
        renderer_->BindFrame();
        overlay_();
    }
    const glm::ivec2 drawable = context_->drawableSize();
    renderer_->Present(drawable.x, drawable.y);
    context_->Swap();
}

int Window::Run(Engine& engine) {
    while (PumpEvents(engine)) {
        engine.Step();
        // A quit requested during the step ends the loop without drawing or waiting for another
        // frame.
        if (engine.quitRequested()) break;
        Draw();
        pacer_.Wait(engine.targetFrameRate());
    }
    AppNotices::Quit(engine);
    return 0;
}

}  // namespace marrow
