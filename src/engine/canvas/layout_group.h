// Places the active children of an element in a row or a column, each at its own size, with padding
// and spacing; optionally stretches them across and grows the element to hold them all (the content
// of a scroll view). The canvas applies it in each layout pass, before the children are laid out.
#pragma once

#include <glm/glm.hpp>

#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text_layout.h"

namespace marrow {

class LayoutGroup : public Component {
public:
    static constexpr std::string_view kTypeName = "LayoutGroup";
    static void Describe(Describer<LayoutGroup>& d);

    glm::vec4 padding{0};  // left, right, top, bottom
    float spacing = 0;
    TextAlignment childAlignment = TextAlignment::UpperLeft;  // where the row or column sits
    bool childForceExpand = false;  // stretch the children across (height of a row, width of a column)
    bool fitContent = false;        // grow or shrink the element along the row or column to fit

    // Positions the children; may change the element's own size (fitContent). True when it did.
    bool Arrange(RectTransform& self);

protected:
    explicit LayoutGroup(int axis) : axis_(axis) {}
    LayoutGroup() = default;

private:
    int axis_ = 0;  // 0: a row, 1: a column
};

}  // namespace marrow
