// The draw lists handed to the renderer: each frame the stage publishes the canvases' lists (and
// takes back the ones before); a benchmark may add a list of its own. The renderer draws them after
// every camera, by sorting order (lists of equal order in the order they were added).
#pragma once

#include <vector>

#include "engine/render/draw_list.h"

namespace marrow {

class CanvasLists {
public:
    static void Add(const CanvasDrawList* list);
    static void Remove(const CanvasDrawList* list);
    static std::vector<const CanvasDrawList*> Sorted();
};

}  // namespace marrow
