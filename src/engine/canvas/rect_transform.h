// The rectangle of a UI element, laid out against its parent's rectangle.
//
// Units are canvas units (the reference resolution is 720 x 1280 of them; see CanvasScaler). The
// anchors are fractions of the parent's rectangle; the pivot is a fraction of the own rectangle. The
// element's size is the span between its anchors plus sizeDelta, and its pivot sits at anchoredPosition
// from the anchors' reference point (the anchors' box at the pivot's fractions).
//
// Rotation and scale are those of the object's Transform. Its local position is derived from the
// layout each pass; code that moves the Transform itself (a flying coin, a clip over "position")
// moves the anchored position by the same amount, so both views stay one.
#pragma once

#include <glm/glm.hpp>
#include <string_view>

#include "engine/canvas/anchor_presets.h"
#include "engine/scene/component.h"
#include "engine/scene/type_info.h"

namespace marrow {

// An axis-aligned rectangle: x, y of the lower-left corner, width and height.
struct UiRect {
    float x = 0, y = 0, width = 0, height = 0;

    glm::vec2 min() const { return {x, y}; }
    glm::vec2 max() const { return {x + width, y + height}; }
    glm::vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    bool Contains(glm::vec2 p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
    UiRect Intersect(const UiRect& other) const;
    static UiRect FromMinMax(glm::vec2 min, glm::vec2 max) {
        return {min.x, min.y, max.x - min.x, max.y - min.y};
    }
};

class RectTransform : public Component {
public:
    static constexpr std::string_view kTypeName = "RectTransform";
    static void Describe(Describer<RectTransform>& d);

    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 anchoredPosition{0};
    glm::vec2 sizeDelta{100};

    // The edges' offsets from the anchors: lower-left and upper-right corners.
    glm::vec2 offsetMin() const { return anchoredPosition - sizeDelta * pivot; }
    glm::vec2 offsetMax() const { return anchoredPosition + sizeDelta * (glm::vec2(1) - pivot); }
    void SetOffsetMin(glm::vec2 offset);
    void SetOffsetMax(glm::vec2 offset);
    // Size in canvas units along one axis, keeping the anchors (0 = x, 1 = y).
    void SetSizeWithCurrentAnchors(int axis, float size);

    // Sets the anchored position to the offsets, then the anchors by the preset (BottomStretch and
    // values outside the list keep the anchors).
    void SetAnchor(AnchorPresets preset, float offsetX = 0, float offsetY = 0);
    void SetPivot(PivotPresets preset);
    // Fills the parent exactly: anchors stretched, offsets, rotation 0, scale 1.
    void FillParent();

    // The own rectangle in its own space (origin at the pivot), as of the last layout pass.
    UiRect rect() const { return rect_; }
    // From own space to screen pixels (origin bottom-left), as of the last layout pass.
    const glm::mat4& screenMatrix() const { return screenMatrix_; }
    // As screenMatrix, with the visual scale of pressed buttons applied: what is drawn.
    const glm::mat4& drawMatrix() const { return drawMatrix_; }
    // The rectangle's corners on screen (lower-left, upper-left, upper-right, lower-right).
    void ScreenCorners(glm::vec2 out[4]) const;
    UiRect ScreenBounds() const;
    glm::vec2 ScreenCenter() const;
    // Screen point to own space; false when the rectangle is degenerate.
    bool ScreenToLocal(glm::vec2 screen, glm::vec2& local) const;
    bool ContainsScreenPoint(glm::vec2 screen) const;

    // A draw-only scale about the rectangle's centre (the squash of a pressed button); hit tests and
    // children's layout ignore it.
    float visualScale = 1;

    // Lays this element out inside a parent rectangle (parent space, origin at the parent's pivot) and
    // derives its matrices. The canvas calls it top-down each pass.
    void Layout(const UiRect& parentRect, const glm::mat4& parentScreen, const glm::mat4& parentDraw);
    // For the root of a canvas: the own rectangle is given in canvas units and placed by the matrix.
    void LayoutAsRoot(glm::vec2 size, const glm::mat4& screen);

private:
    glm::vec2 lastLocal_{0};  // the local position the last layout wrote
    UiRect rect_;
    glm::mat4 screenMatrix_{1};
    glm::mat4 drawMatrix_{1};
};

}  // namespace marrow
