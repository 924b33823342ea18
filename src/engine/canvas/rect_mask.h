// Clips the children of an element to its rectangle's screen bounds, for drawing and for presses: the
// viewport of a scroll view. Cheaper than a stencil Mask; nested ones intersect.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/type_info.h"

namespace marrow {

class RectMask : public Component {
public:
    static constexpr std::string_view kTypeName = "RectMask";
    static void Describe(Describer<RectMask>&) {}
};

}  // namespace marrow
