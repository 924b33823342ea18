/*
 * Turns anchors, pivot, anchoredPosition and sizeDelta into a rectangle and two matrices. Layout
 * needs the parent's rectangle and matrices, so parents come before children, with LayoutAsRoot
 * starting the chain. The setters change only the inputs; rect_ and the matrices keep their old
 * values until the next pass. The screen queries at the end read those stored results.
 */
#include "engine/canvas/rect_transform.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/object.h"

namespace marrow {

UiRect UiRect::Intersect(const UiRect& other) const {
    const glm::vec2 lo = glm::max(min(), other.min());
    // hi is never below lo, so rectangles that don't meet give an empty one and no negative size:
    // 0 to 10 with 20 to 30 gives width 0 at 20.
    const glm::vec2 hi = glm::max(lo, glm::min(max(), other.max()));
    return FromMinMax(lo, hi);
}

void RectTransform::Describe(Describer<RectTransform>& d) {
    d.Field("anchorMin", &RectTransform::anchorMin)
        .Field("anchorMax", &RectTransform::anchorMax)
        .Field("pivot", &RectTransform::pivot)
        .Field("anchoredPosition", &RectTransform::anchoredPosition)
        .Field("sizeDelta", &RectTransform::sizeDelta);
    // "anchors": a preset by name sets both anchors at once; "pivotPreset" the pivot.
    d.Custom("anchors", [](RectTransform& rt, JsonView v, LoadContext& ctx) {
        AnchorPresets preset = AnchorPresets::BottomStretch;
        FieldReader<AnchorPresets>::Read(v, preset, ctx);
        AnchorsOf(preset, rt.anchorMin, rt.anchorMax);
    });
    d.Custom("pivotPreset", [](RectTransform& rt, JsonView v, LoadContext& ctx) {
        PivotPresets p = PivotPresets::MiddleCenter;
        FieldReader<PivotPresets>::Read(v, p, ctx);
        rt.SetPivot(p);
    });
}

// Moves the lower-left corner and keeps the upper-right one in place. With pivot 0.5 and a delta
// of 10, the size drops by 10 and the position moves by 5.
void RectTransform::SetOffsetMin(glm::vec2 offset) {
    const glm::vec2 delta = offset - offsetMin();
    sizeDelta -= delta;
    anchoredPosition += delta * (glm::vec2(1) - pivot);
}

// The mirror case: the lower-left corner stays. With pivot 0.25 and a delta of 8, the position
// moves by 2.
void RectTransform::SetOffsetMax(glm::vec2 offset) {
    const glm::vec2 delta = offset - offsetMax();
    sizeDelta += delta;
    anchoredPosition += delta * pivot;
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    // The anchors' span is known only from the parent's last layout; rect_ holds the last size.
    const float span = (axis == 0 ? rect_.width : rect_.height) - sizeDelta[axis];
    // A width of 300 with sizeDelta -20 means the anchors span 320, so asking for 200 stores -120.
    sizeDelta[axis] = size - span;
}

void RectTransform::SetAnchor(AnchorPresets preset, float offsetX, float offsetY) {
    anchoredPosition = {offsetX, offsetY};
    AnchorsOf(preset, anchorMin, anchorMax);
}

void RectTransform::SetPivot(PivotPresets preset) {
    PivotOf(preset, pivot);
}

void RectTransform::FillParent() {
    anchorMin = glm::vec2(0);
    anchorMax = glm::vec2(1);
    anchoredPosition = glm::vec2(0);
    sizeDelta = glm::vec2(0);
    // Rotation and scale are reset too, as either would keep the element from covering its parent
    // exactly.
    Transform& t = transform();
    t.SetLocalRotation(glm::quat(1, 0, 0, 0));
    t.SetLocalScale(glm::vec3(1));
}

namespace {

glm::mat4 LocalMatrix(const Transform& t) {
    glm::mat4 m = glm::translate(glm::mat4(1), t.localPosition());
    m *= glm::mat4_cast(t.localRotation());
    return glm::scale(m, t.localScale());
}

// Scales about the centre of the rectangle; a plain scale would work from the pivot and shift an
// element whose pivot is elsewhere.
glm::mat4 VisualScale(const UiRect& r, float scale) {
    if (scale == 1) return glm::mat4(1);
    const glm::vec3 c(r.center(), 0);
    return glm::translate(glm::mat4(1), c) * glm::scale(glm::mat4(1), glm::vec3(scale, scale, 1)) *
           glm::translate(glm::mat4(1), -c);
}

}  // namespace

void RectTransform::Layout(const UiRect& parentRect, const glm::mat4& parentScreen,
                           const glm::mat4& parentDraw) {
    Transform& t = transform();
    glm::vec3 local = t.localPosition();
    // Someone moved the Transform since the last pass: the anchored position follows.
    anchoredPosition += glm::vec2(local) - lastLocal_;

    // Example along x: a parent from -200 to 200, anchors 0 and 1, sizeDelta -20 and pivot 0.5
    // give size 380, reference 0 and a rect_ from -190 to 190.
    const glm::vec2 lo = parentRect.min() + anchorMin * glm::vec2(parentRect.width, parentRect.height);
    const glm::vec2 hi = parentRect.min() + anchorMax * glm::vec2(parentRect.width, parentRect.height);
    const glm::vec2 size = hi - lo + sizeDelta;
    const glm::vec2 reference = lo + (hi - lo) * pivot;
    const glm::vec2 position = reference + anchoredPosition;
    local.x = position.x;
    local.y = position.y;
    t.SetLocalPosition(local);
    // Remembers what this pass wrote, so that the next one sees a difference only if something
    // else moved the Transform.
    lastLocal_ = position;
    // Relative to the pivot, which is the origin of the element's own space.
    rect_ = {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};

    const glm::mat4 own = LocalMatrix(t);
    screenMatrix_ = parentScreen * own;
    // visualScale enters the draw matrix alone, so the element's own hit test and screen bounds
    // keep the laid-out size.
    drawMatrix_ = parentDraw * own * VisualScale(rect_, visualScale);
}

void RectTransform::LayoutAsRoot(glm::vec2 size, const glm::mat4& screen) {
    rect_ = {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    screenMatrix_ = screen;
    drawMatrix_ = screen * VisualScale(rect_, visualScale);
    // The root's Transform is left where it is; recording its position keeps a later Layout from
    // taking it for a move.
    lastLocal_ = glm::vec2(transform().localPosition());
}

// Order: lower left, upper left, upper right, lower right.
void RectTransform::ScreenCorners(glm::vec2 out[4]) const {
    const glm::vec2 c[4] = {
        rect_.min(), {rect_.x, rect_.y + rect_.height}, rect_.max(), {rect_.x + rect_.width, rect_.y}};
    for (int i = 0; i < 4; ++i) out[i] = glm::vec2(screenMatrix_ * glm::vec4(c[i], 0, 1));
}

// The upright box round the corners, larger than a rotated element: a square of 100 turned by 45
// degrees gives about 141.
UiRect RectTransform::ScreenBounds() const {
    glm::vec2 c[4];
    ScreenCorners(c);
    glm::vec2 lo = c[0], hi = c[0];
    for (const auto& p : c) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return UiRect::FromMinMax(lo, hi);
}

glm::vec2 RectTransform::ScreenCenter() const {
    return glm::vec2(screenMatrix_ * glm::vec4(rect_.center(), 0, 1));
}

bool RectTransform::ScreenToLocal(glm::vec2 screen, glm::vec2& local) const {
    // The UI lies in its canvas plane: invert the 2D part of the matrix.
    const glm::mat2 m{glm::vec2(screenMatrix_[0]), glm::vec2(screenMatrix_[1])};
    const float det = glm::determinant(m);
    // The matrix can't be inverted when an axis is scaled to zero. local is then left unset, so
    // callers must check the result.
    if (std::abs(det) < 1e-12f) return false;
    local = glm::inverse(m) * (screen - glm::vec2(screenMatrix_[3]));
    return true;
}

bool RectTransform::ContainsScreenPoint(glm::vec2 screen) const {
    glm::vec2 local;
    // The order matters: local is read only after the conversion succeeded.
    return ScreenToLocal(screen, local) && rect_.Contains(local);
}

}  // namespace marrow
