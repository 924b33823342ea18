// Fades a whole subtree and switches its pointer input: a page fades in, a busy panel stops taking
// presses, a hidden overlay lets presses through.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/type_info.h"

namespace marrow {

class CanvasGroup : public Component {
public:
    static constexpr std::string_view kTypeName = "CanvasGroup";
    static void Describe(Describer<CanvasGroup>& d);

    float alpha = 1;             // multiplies every colour below
    bool interactable = true;    // false: the selectables below do not react
    bool blocksRaycasts = true;  // false: presses pass through the graphics below
    bool ignoreParentGroups = false;
};

// Whether the selectables of this object may react, by the canvas groups above it.
bool GroupsAllowInteraction(const class Object& object);

}  // namespace marrow
