// The size of the screen in pixels, as the host reports it (the window's drawable area, or the size
// that a headless run was given). Cameras and canvases measure from its bottom-left corner.
#pragma once

namespace marrow {

class Screen {
public:
    // Reference portrait size, used until a host reports a real one.
    static constexpr int kReferenceWidth = 720;
    static constexpr int kReferenceHeight = 1280;

    static int width();
    static int height();
    static void SetSize(int width, int height);
};

}  // namespace marrow
