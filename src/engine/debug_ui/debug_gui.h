// What game code sees of the debug overlay: the GUI passes it adds (each called once a drawn frame,
// between the overlay's frame start and end, where it may call Dear ImGui's widgets), and the few
// things it asks of the host that draws it (a screenshot, full screen, the screen's density).
//
// No GL or SDL here: without a host nothing calls the passes and requests simply wait, so the game
// runs the same in tests with no GL context.
#pragma once

#include <functional>
#include <string>

namespace marrow {

class DebugGui {
public:
    using Pass = std::function<void()>;

    // Passes run in the order they were added; the id removes one.
    static int AddPass(Pass pass);
    static void RemovePass(int id);
    static void RunPasses();
    static bool hasPasses();

    // Text the overlay's font must be able to show besides ASCII and common Chinese (labels in
    // other scripts). Read when the font is built, at the first drawn frame.
    static void AddGlyphs(const std::string& utf8);
    static const std::string& glyphs();

    // True while an overlay text field takes the keyboard (set by the host each frame).
    static bool typing();
    static void SetTyping(bool typing);

    // A PNG of the next drawn frame, written by the host.
    static void RequestScreenshot(std::string file);
    static std::string TakeScreenshotRequest();
    // Full screen on or off at the current resolution, done by the host.
    static void RequestFullScreenToggle();
    static bool TakeFullScreenToggle();

    // Dots per inch and refresh rate (Hz) of the display, 0 when unknown, told by the host.
    static float dpi();
    static void SetDpi(float dpi);
    static int refreshRate();
    static void SetRefreshRate(int hertz);

    // Forgets passes and requests (between games in one process).
    static void Reset();
};

}  // namespace marrow
