/*
 * Keeps a number within its limits and mirrors it in the anchors of the fill and the handle.
 * Pointer events become a fraction along the slider's own rectangle, then a value; those, and the
 * public setters, end in Set, which limits, stores, redraws and notifies in that order. Changing
 * the limits or the direction directly redraws nothing until the next Set.
 */
#include "engine/canvas/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/object.h"

namespace marrow {

std::span<const std::pair<std::string_view, SliderDirection>> EnumEntries(SliderDirection) {
    static constexpr std::pair<std::string_view, SliderDirection> kEntries[] = {
        {"LeftToRight", SliderDirection::LeftToRight},
        {"RightToLeft", SliderDirection::RightToLeft},
        {"BottomToTop", SliderDirection::BottomToTop},
        {"TopToBottom", SliderDirection::TopToBottom}};
    return kEntries;
}

void Slider::Describe(Describer<Slider>& d) {
    d.Inherit<Selectable>()
        .Field("minValue", &Slider::minValue)
        .Field("maxValue", &Slider::maxValue)
        .Field("wholeNumbers", &Slider::wholeNumbers)
        .Field("direction", &Slider::direction)
        .Field("fillRect", &Slider::fillRect)
        .Field("handleRect", &Slider::handleRect)
        .Field("onValueChanged", &Slider::onValueChanged)
        .Custom("value", [](Slider& s, JsonView v, LoadContext& ctx) {
            float f = 0;
            FieldReader<float>::Read(v, f, ctx);
            s.value_ = f;
        });
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    // Silent, so showing the slider does not look like a change made by the user.
    Set(value_, false);
}

float Slider::normalizedValue() const {
    // Avoids dividing by zero. Limits given the wrong way round work: from 10 to 0, a value of 7.5
    // gives -2.5 / -10 = 0.25.
    if (maxValue == minValue) return 0;
    return std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float t) {
    SetValue(minValue + (maxValue - minValue) * std::clamp(t, 0.0f, 1.0f));
}
void Slider::SetValue(float v) {
    Set(v, true);
}
void Slider::SetValueWithoutNotify(float v) {
    Set(v, false);
}

void Slider::Set(float v, bool notify) {
    // std::clamp needs its lower bound first, and minValue may be the larger one.
    const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    if (wholeNumbers) v = std::round(v);
    const bool changed = v != value_;
    value_ = v;
    // Runs even when the value is unchanged, since limits or direction may have changed. It
    // precedes the listeners, who therefore find value and picture up to date.
    UpdateVisuals();
    if (changed && notify) onValueChanged.Invoke(value_);
}

void Slider::UpdateVisuals() {
    const float t = normalizedValue();
    const bool vertical =
        direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom;
    const bool reversed =
        direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
    const int axis = vertical ? 1 : 0;
    if (RectTransform* fill = fillRect.get()) {
        // Starts as the full parent and cuts one side. At t = 0.3 the fill spans 0 to 0.3, or 0.7
        // to 1 when reversed. Only anchors are written, so the rectangles follow at the next
        // layout.
        glm::vec2 lo(0), hi(1);
        if (reversed) {
            lo[axis] = 1 - t;
        } else {
            hi[axis] = t;
        }
        fill->anchorMin = lo;
        fill->anchorMax = hi;
    }
    if (RectTransform* handle = handleRect.get()) {
        glm::vec2 lo(0), hi(1);
        // Both anchors meet at one point along the axis, so the handle's length there is its
        // sizeDelta alone, while it stretches across the other axis.
        lo[axis] = hi[axis] = reversed ? 1 - t : t;
        handle->anchorMin = lo;
        handle->anchorMax = hi;
    }
}

void Slider::SetFromPointer(glm::vec2 screen) {
    RectTransform* rt = object().Get<RectTransform>();
    glm::vec2 local;
    if (rt == nullptr || !rt->ScreenToLocal(screen, local)) return;
    const UiRect r = rt->rect();
    const bool vertical =
        direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom;
    const bool reversed =
        direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
    // The rectangle's origin is its pivot, so its lower edge is subtracted first: 200 wide with a
    // central pivot, x = -50 gives (-50 + 100) / 200 = 0.25. The floor on the size avoids a
    // division by zero.
    float t =
        vertical ? (local.y - r.y) / std::max(r.height, 1e-6f) : (local.x - r.x) / std::max(r.width, 1e-6f);
    if (reversed) t = 1 - t;
    SetNormalizedValue(t);
}

void Slider::OnPointerDown(const PointerEvent& event) {
    // The base records the press even when the slider is not interactable; only the value is
    // protected by the check.
    Selectable::OnPointerDown(event);
    if (IsInteractable()) SetFromPointer(event.position);
}

void Slider::OnBeginDrag(const PointerEvent& event) {
    if (IsInteractable()) SetFromPointer(event.position);
}

// Does not ask whether the pointer is still inside: past either end the fraction is clamped, so
// the value rests at its limit.
void Slider::OnDrag(const PointerEvent& event) {
    if (IsInteractable()) SetFromPointer(event.position);
}

}  // namespace marrow
