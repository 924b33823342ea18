// Dear ImGui on a host: one context, the SDL events of the desktop window in, GL ES 3 drawing out
// over each frame, and the requests of DebugGui (screenshot, full screen) carried out after drawing.
//
//   marrow::Window window({});
//   marrow::DebugUiHost debugUi(window);          // or debugUi(headlessHost) for offscreen frames
//
// The font is Noto Sans CJK SC Bold (face 2 of the collection) with ASCII, common Chinese and the
// glyphs the game asked for; it is built at the first frame that has a GUI pass, so a game without
// the console pays nothing. Make at most one at a time; it must not outlive its host.
#pragma once

#include <glm/glm.hpp>
#include <string>

union SDL_Event;
struct SDL_Window;

namespace marrow {

class Window;
class HeadlessHost;
class RenderSystem;

class DebugUiHost {
public:
    static constexpr const char* kFontFile = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";
    static constexpr int kFontFace = 2;  // Simplified Chinese in the collection
    // Pixel height of the text at the reference screen height (1280); the game scales from there.
    static constexpr float kFontPixels = 22.0f;

    explicit DebugUiHost(Window& window);
    explicit DebugUiHost(HeadlessHost& host);
    ~DebugUiHost();
    DebugUiHost(const DebugUiHost&) = delete;
    DebugUiHost& operator=(const DebugUiHost&) = delete;

    // The overlay's share of an event (the window's hook calls it); true when the event is the
    // overlay's alone (a press or key on the console's window).
    bool ProcessEvent(const SDL_Event& event);
    // One overlay frame over the bound frame of the given pixel size.
    void DrawFrame(glm::ivec2 size);
    // A host without a window tells the overlay where its pointer is (pixels from the top-left
    // corner) and whether it is held; the next drawn frame sees it.
    void SetPointer(glm::vec2 position, bool held);

private:
    void Init();
    void BuildFont();

    SDL_Window* window_ = nullptr;  // none for a headless host
    RenderSystem* renderer_ = nullptr;
    double lastTime_ = -1;  // seconds, of the last overlay frame
    bool fontBuilt_ = false;
};

}  // namespace marrow
