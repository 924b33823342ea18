// Where the canvas meets the renderer. The canvas knows sprites, pictures and fonts only through
// lookups; the host installs those of the renderer's resources (the atlas, pictures by path, the
// game's font), tells the canvas the screen's size, and hands its draw lists to the renderer.
#pragma once

#include <span>

#include "engine/render/draw_list.h"

namespace marrow {

class CanvasBridge {
public:
    // Installs the lookups (again after the canvas forgot them between two games).
    static void InstallLookups();
    // Tells the canvas system of the current engine, if it has one, the screen's size (Screen).
    static void SyncScreen();
    // The canvas's draw lists of this frame, after SyncScreen (none when no canvas system exists).
    static std::span<const CanvasDrawList> DrawLists();
};

}  // namespace marrow
