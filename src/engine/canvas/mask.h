// Limits what the children of an element draw to the shape of its own graphic, through the stencil
// (a round avatar frame). Presses outside the mask's rectangle do not reach the children either.
// RectMask (rect_mask.h) clips to a rectangle, which is cheaper.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/type_info.h"

namespace marrow {

class Mask : public Component {
public:
    static constexpr std::string_view kTypeName = "Mask";
    static void Describe(Describer<Mask>& d);

    bool showMaskGraphic = true;  // false: the graphic only shapes the mask
};

}  // namespace marrow
