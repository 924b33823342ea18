#include "engine/debug_ui/debug_ui_host.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <imgui.h>
#include <imgui_impl_opengl3.h>
#include <imgui_impl_sdl.h>

#include <chrono>
#include <filesystem>

#include "engine/debug_ui/debug_gui.h"
#include "engine/host/gl_context.h"
#include "engine/host/headless_host.h"
#include "engine/host/window.h"
#include "engine/render/render_system.h"
#include "engine/render/screen.h"
#include "engine/scene/log.h"

namespace marrow {
namespace {

// The step ImGui is given for the first frame and when no time seems to have passed, seconds.
constexpr float kFallbackStep = 1.0f / 60;
constexpr const char* kGlslVersion = "#version 300 es";

double NowSeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

DebugUiHost::DebugUiHost(Window& window) : window_(window.context().window()), renderer_(&window.renderer()) {
    Init();
    ImGui_ImplSDL2_InitForOpenGL(window_, SDL_GL_GetCurrentContext());
    float ddpi = 0;
    const int display = SDL_GetWindowDisplayIndex(window_);
    if (SDL_GetDisplayDPI(display, &ddpi, nullptr, nullptr) == 0) DebugGui::SetDpi(ddpi);
    SDL_DisplayMode mode{};
    if (SDL_GetCurrentDisplayMode(display, &mode) == 0) DebugGui::SetRefreshRate(mode.refresh_rate);
    window.SetEventHook([this](const SDL_Event& event) { return ProcessEvent(event); });
    window.SetOverlay([this] { DrawFrame({Screen::width(), Screen::height()}); });
}

DebugUiHost::DebugUiHost(HeadlessHost& host) : renderer_(host.renderer()) {
    if (!host.graphics()) return;  // nothing is drawn, so there is no overlay
    Init();
    host.SetOverlay([this, &host] { DrawFrame(host.size()); });
}

DebugUiHost::~DebugUiHost() {
    if (ImGui::GetCurrentContext() == nullptr) return;
    ImGui_ImplOpenGL3_Shutdown();
    if (window_) ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
}

void DebugUiHost::Init() {
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // the console places itself; nothing to remember between runs
    io.LogFilename = nullptr;
    ImGui::StyleColorsDark();
    ImGui_ImplOpenGL3_Init(kGlslVersion);
}

void DebugUiHost::BuildFont() {
    fontBuilt_ = true;
    ImGuiIO& io = ImGui::GetIO();
    if (!std::filesystem::exists(kFontFile)) {
        LogWarning("debug console: no font at {}; Chinese labels will not show", kFontFile);
        return;
    }
    ImFontGlyphRangesBuilder builder;
    builder.AddRanges(io.Fonts->GetGlyphRangesDefault());
    builder.AddRanges(io.Fonts->GetGlyphRangesChineseSimplifiedCommon());
    builder.AddText(DebugGui::glyphs().c_str());
    static ImVector<ImWchar> ranges;  // the atlas keeps a pointer to them until it is rebuilt
    ranges.clear();
    builder.BuildRanges(&ranges);
    ImFontConfig config;
    config.FontNo = kFontFace;
    io.Fonts->Clear();
    io.Fonts->AddFontFromFileTTF(kFontFile, kFontPixels, &config, ranges.Data);
    io.Fonts->Build();
    ImGui_ImplOpenGL3_DestroyFontsTexture();
    ImGui_ImplOpenGL3_CreateFontsTexture();
}

bool DebugUiHost::ProcessEvent(const SDL_Event& event) {
    if (!window_) return false;
    ImGui_ImplSDL2_ProcessEvent(&event);
    // What the overlay wanted at its last frame decides: a press on the console is not a tap on the
    // board. Releases always reach the game, so a press it saw is never left held.
    const ImGuiIO& io = ImGui::GetIO();
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEWHEEL:
        case SDL_FINGERDOWN:
            return io.WantCaptureMouse;
        case SDL_KEYDOWN:
        case SDL_TEXTINPUT:
            return io.WantTextInput;
        default:
            return false;
    }
}

void DebugUiHost::SetPointer(glm::vec2 position, bool held) {
    if (window_ != nullptr) return;  // the window's events say it
    ImGuiIO& io = ImGui::GetIO();
    io.MousePos = ImVec2(position.x, position.y);
    io.MouseDown[0] = held;
}

void DebugUiHost::DrawFrame(glm::ivec2 size) {
    if (DebugGui::TakeFullScreenToggle() && window_) {
        const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
        SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    }
    if (!DebugGui::hasPasses()) {
        DebugGui::SetTyping(false);
    } else {
        if (!fontBuilt_) BuildFont();
        ImGuiIO& io = ImGui::GetIO();
        const double now = NowSeconds();
        const double step = lastTime_ < 0 ? 0 : now - lastTime_;
        lastTime_ = now;
        ImGui_ImplOpenGL3_NewFrame();
        if (window_) ImGui_ImplSDL2_NewFrame();
        // The frame may differ from the window (a scaled drawable): draw in frame pixels.
        io.DisplaySize = ImVec2(static_cast<float>(size.x), static_cast<float>(size.y));
        io.DisplayFramebufferScale = ImVec2(1, 1);
        io.DeltaTime = step > 0 ? static_cast<float>(step) : kFallbackStep;
        ImGui::NewFrame();
        DebugGui::RunPasses();
        ImGui::Render();
        ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
        DebugGui::SetTyping(io.WantTextInput);
    }
    const std::string shot = DebugGui::TakeScreenshotRequest();
    if (!shot.empty() && renderer_ && !renderer_->SaveScreenshot(shot)) {
        LogWarning("screenshot could not be written");
    }
}

}  // namespace marrow
