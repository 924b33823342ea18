// The host of tests, benchmarks and the playtest driver: no window on any display, a simulated
// clock that is advanced by hand, and drawing on demand into an offscreen frame of a given size (a
// GL ES 3 context from the offscreen driver), or no GL context at all.
//
//   marrow::HeadlessHost host({.size = {720, 1280}});
//   marrow::Engine engine(host.clock(), seed, assets);
//   host.clock().Advance(1.0 / 90); engine.Step();
//   host.Shot("frame.png");
#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <string>

#include "engine/host/simulated_clock.h"
#include "engine/render/render_system.h"

namespace marrow {

class GlContext;
class Texture;

class HeadlessHost {
public:
    struct Options {
        glm::ivec2 size{720, 1280};
        bool graphics = true;  // false: no GL context; Draw and Shot refuse
        int samples = 4;
        DateTime localStart{};
        int utcOffsetSeconds = 0;  // how far local time is ahead of UTC
    };

    // Throws HostError when graphics are asked for and no GL ES 3 context can be made.
    explicit HeadlessHost(Options options);
    ~HeadlessHost();

    SimulatedClock& clock() { return clock_; }
    bool graphics() const { return renderer_ != nullptr; }
    RenderSystem* renderer() { return renderer_.get(); }
    glm::ivec2 size() const { return size_; }
    void Resize(glm::ivec2 size);

    // Draws the scene as it stands; false without graphics.
    bool Draw();
    // Draws and reads the frame back (nullptr without graphics).
    std::unique_ptr<Texture> Capture();
    // Draws and writes the frame as a PNG; false without graphics or when the file cannot be written.
    bool Shot(const std::string& file);
    // Draws over each frame after the scene, into the frame (a debug overlay).
    void SetOverlay(std::function<void()> overlay) { overlay_ = std::move(overlay); }

private:
    SimulatedClock clock_;
    glm::ivec2 size_;
    std::unique_ptr<GlContext> context_;
    std::unique_ptr<RenderSystem> renderer_;
    std::function<void()> overlay_;
};

}  // namespace marrow
