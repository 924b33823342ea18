// Answers which graphics of its object's subtree lie under a screen point. The game asks a page's
// raycaster whether the finger is over that page; a page without one never counts as hit. Pointer
// routing itself does not depend on it: every canvas takes presses.
#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "engine/canvas/ui_system.h"
#include "engine/scene/component.h"
#include "engine/scene/type_info.h"

namespace marrow {

class GraphicRaycaster : public Component {
public:
    static constexpr std::string_view kTypeName = "GraphicRaycaster";
    static void Describe(Describer<GraphicRaycaster>&) {}

    // The raycast targets of this object and its descendants under the screen point (pixels from the
    // bottom-left), topmost first; none while the object is hidden.
    std::vector<UiHit> Raycast(glm::vec2 screen) const;
};

}  // namespace marrow
