/*
 * Places the active children one after another along axis_, with the same code for rows and
 * columns. Arrange either resizes the element and returns true, leaving the children untouched, or
 * positions them and returns false. Positions come from self.rect(), so after true the element has
 * to be laid out again before another call.
 */
#include "engine/canvas/layout_group.h"

#include <vector>

#include "engine/scene/object.h"

namespace marrow {

void LayoutGroup::Describe(Describer<LayoutGroup>& d) {
    d.Field("padding", &LayoutGroup::padding)
        .Field("spacing", &LayoutGroup::spacing)
        .Field("childAlignment", &LayoutGroup::childAlignment)
        .Field("childForceExpand", &LayoutGroup::childForceExpand)
        .Field("fitContent", &LayoutGroup::fitContent);
}

bool LayoutGroup::Arrange(RectTransform& self) {
    std::vector<RectTransform*> children;
    for (const auto& child : object().children()) {
        if (!child->activeSelf()) continue;
        if (RectTransform* rt = child->Get<RectTransform>()) children.push_back(rt);
    }
    // These index glm vectors: 0 is x, 1 is y.
    const int along = axis_, across = 1 - axis_;
    const UiRect r = self.rect();
    // The inner box: padding is left, right, top, bottom.
    const glm::vec2 innerMin(r.x + padding.x, r.y + padding.w);
    const glm::vec2 innerSize(r.width - padding.x - padding.y, r.height - padding.z - padding.w);

    float total = 0;
    for (std::size_t i = 0; i < children.size(); ++i) {
        // sizeDelta equals the size only while both anchors coincide, as the loop below sets them.
        // Three children of 50 with spacing 10 total 170.
        total += children[i]->sizeDelta[along] + (i > 0 ? spacing : 0);
    }
    if (fitContent) {
        const float needed = total + (along == 0 ? padding.x + padding.y : padding.z + padding.w);
        const float current = along == 0 ? r.width : r.height;
        // The tolerance keeps rounding errors from asking for one more pass each time.
        if (std::abs(needed - current) > 1e-3f) {
            // Adding the difference also works for stretched anchors, where sizeDelta is not the
            // size itself.
            self.sizeDelta[along] += needed - current;
            return true;  // laid out again at the new size, then arranged
        }
    }
    const int column = static_cast<int>(childAlignment) % 3;                 // 0 left, 1 centre, 2 right
    const int row = static_cast<int>(childAlignment) / 3;                    // 0 upper, 1 middle, 2 lower
    const float alongShare = along == 0 ? column * 0.5f : (2 - row) * 0.5f;  // 0 at the start side
    const float acrossShare = across == 0 ? column * 0.5f : (2 - row) * 0.5f;
    // Negative when the children overflow. With 100 free, an upper column starts at the inner top
    // and a lower one 100 beneath it.
    const float free = innerSize[along] - total;
    // A row runs left to right; a column top to bottom.
    float cursor =
        along == 0 ? innerMin.x + free * alongShare : innerMin.y + innerSize.y - free * (1 - alongShare);
    for (RectTransform* child : children) {
        glm::vec2 size = child->sizeDelta;
        if (childForceExpand) size[across] = innerSize[across];
        glm::vec2 lowerLeft;
        if (along == 0) {
            lowerLeft.x = cursor;
            cursor += size.x + spacing;
        } else {
            cursor -= size.y;
            lowerLeft.y = cursor;
            cursor -= spacing;
        }
        // A stretched child leaves no difference here, so alignment across has no effect on it.
        lowerLeft[across] = innerMin[across] + (innerSize[across] - size[across]) * acrossShare;
        child->anchorMin = child->anchorMax = glm::vec2(0);
        child->sizeDelta = size;
        // Converts the corner to the pivot point, measured from the element's lower-left corner,
        // where the anchors now are.
        child->anchoredPosition = lowerLeft + size * child->pivot - r.min();
    }
    return false;
}

}  // namespace marrow
