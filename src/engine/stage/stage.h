// The engine's parts put together for a game: every engine component type registered, the canvas
// drawn by the renderer with the renderer's sprites and font, and the canvas sized to the screen.
//
//   marrow::Engine engine(clock, seed, assets);
//   marrow::Stage stage(engine);     // before the first scene loads
//
// Each frame (a late system) the canvas takes the screen size, lays out and fills its draw lists,
// which the renderer then draws after the cameras. The stage lives as long as the engine.
#pragma once

namespace marrow {

class Engine;

// Registers the component types of every engine library (once per process is enough).
void RegisterEngineComponents();

class Stage {
public:
    explicit Stage(Engine& engine);
    ~Stage();
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    // Lays out the canvases and hands their draw lists to the renderer now.
    void PublishCanvases();

private:
    Engine& engine_;
    int systemId_ = 0;
};

}  // namespace marrow
