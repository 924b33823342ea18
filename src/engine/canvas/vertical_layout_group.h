// A column of children, top to bottom (see LayoutGroup).
#pragma once

#include "engine/canvas/layout_group.h"

namespace marrow {

class VerticalLayoutGroup : public LayoutGroup {
public:
    static constexpr std::string_view kTypeName = "VerticalLayoutGroup";
    static void Describe(Describer<VerticalLayoutGroup>& d) { d.Inherit<LayoutGroup>(); }
    VerticalLayoutGroup() : LayoutGroup(1) {}
};

}  // namespace marrow
