/*
 * Takes the UI system's hits for the whole screen point and drops those outside its own subtree.
 */
#include "engine/canvas/graphic_raycaster.h"

#include <algorithm>

#include "engine/scene/object.h"

namespace marrow {

std::vector<UiHit> GraphicRaycaster::Raycast(glm::vec2 screen) const {
    if (!isActiveAndEnabled()) return {};
    std::vector<UiHit> hits = UiSystem::Get().RaycastAll(screen);
    std::erase_if(hits, [this](const UiHit& hit) {
        for (const Object* o = hit.object.get(); o != nullptr; o = o->parent()) {
            // The raycaster's own object counts too; kept hits stay in order.
            if (o == &object()) return false;
        }
        return true;
    });
    return hits;
}

}  // namespace marrow
