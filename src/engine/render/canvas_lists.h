// The draw lists of the canvases that are showing: a canvas adds its list when it is enabled and
// removes it when disabled. The renderer draws them after every camera, by sorting order (lists of
// equal order in the order they were added).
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
