// A row of children, left to right (see LayoutGroup).
#pragma once

#include "engine/canvas/layout_group.h"

namespace marrow {

class HorizontalLayoutGroup : public LayoutGroup {
public:
    static constexpr std::string_view kTypeName = "HorizontalLayoutGroup";
    static void Describe(Describer<HorizontalLayoutGroup>& d) { d.Inherit<LayoutGroup>(); }
    HorizontalLayoutGroup() : LayoutGroup(0) {}
};

}  // namespace marrow
