// Draws a frame of the loaded scenes with OpenGL ES 3.0: every camera in order of depth, then the
// canvases' draw lists by sorting order, into an offscreen multisampled frame that Present() copies
// to the window and ReadFrame() reads back.
//
// Order within a camera: the background queue; the soft ground shadows of lit shapes; opaque shapes
// (each lit one after its outline); blended ones from far to near. Drawing only reads the scene;
// what the GPU holds of textures and meshes is kept here, keyed by their serials, uploaded again when
// their revision moves and freed when they are destroyed. Neighbours in that order that differ at
// most in colour and tiling (sprites of one atlas page, say) are joined into one draw call.
//
// A game without a GL context simply makes no RenderSystem: nothing in the scene depends on one.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "engine/render/graphics_facts.h"

namespace marrow {

class Texture;
struct CanvasDrawList;

struct FrameStats {
    int drawCalls = 0;
    int triangles = 0;
    int cameras = 0;
};

class RenderSystem {
public:
    struct Options {
        int samples = 4;  // multisampling; fewer if the context allows fewer, 0 for none
    };

    // Needs a current GL ES 3 context. Each shader program is built when first drawn with; Render()
    // throws std::runtime_error when one will not build.
    explicit RenderSystem(Options options);
    RenderSystem() : RenderSystem(Options{}) {}
    ~RenderSystem();
    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;

    // Draws the frame at the screen's size (Screen::width() x height()): the cameras, then the
    // canvas lists given here and those registered in CanvasLists, together by sorting order.
    void Render(std::span<const CanvasDrawList> canvases = {});
    // Waits until the GPU has finished what was asked of it (for timing).
    void Finish();
    // Binds the last frame (resolved, single-sampled) as the framebuffer and viewport, for an
    // overlay drawn over it before Present() or ReadFrame().
    void BindFrame();
    // Copies the last frame to the window's framebuffer, scaled to its size.
    void Present(int windowWidth, int windowHeight);
    // The last frame's pixels (rows from the bottom, opaque).
    std::unique_ptr<Texture> ReadFrame() const;
    bool SaveScreenshot(const std::string& file) const;

    const FrameStats& stats() const;
    int samples() const;
    // The current GL context's vendor, renderer, version and, where the driver reports it, video
    // memory.
    static GraphicsFacts GraphicsInfo();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace marrow
