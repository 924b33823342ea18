/*
 * Registers a group's fields and decides whether an object may react by walking from it up through
 * its parents.
 */
#include "engine/canvas/canvas_group.h"

#include "engine/scene/object.h"

namespace marrow {

void CanvasGroup::Describe(Describer<CanvasGroup>& d) {
    d.Field("alpha", &CanvasGroup::alpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
        .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
}

bool GroupsAllowInteraction(const Object& object) {
    for (const Object* o = &object; o != nullptr; o = o->parent()) {
        const CanvasGroup* group = o->Get<CanvasGroup>();
        if (group == nullptr || !group->enabled()) continue;
        // Tested before ignoreParentGroups, so a group that cuts off its parents can still block
        // its own subtree.
        if (!group->interactable) return false;
        if (group->ignoreParentGroups) return true;
    }
    return true;
}

}  // namespace marrow
