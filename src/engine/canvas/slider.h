// A value between a minimum and a maximum, shown by a fill rectangle and a handle, set by pressing or
// dragging along the slider.
#pragma once

#include <span>
#include <string_view>
#include <utility>

#include "engine/canvas/selectable.h"
#include "engine/canvas/ui_action.h"

namespace marrow {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

std::span<const std::pair<std::string_view, SliderDirection>> EnumEntries(SliderDirection);

class Slider : public Selectable, public DragListener {
public:
    static constexpr std::string_view kTypeName = "Slider";
    static void Describe(Describer<Slider>& d);

    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    SliderDirection direction = SliderDirection::LeftToRight;
    Ref<RectTransform> fillRect;    // stretched from the start to the value
    Ref<RectTransform> handleRect;  // placed at the value
    UiAction<float> onValueChanged;

    float value() const { return value_; }
    void SetValue(float v);  // tells the listeners when it changed
    void SetValueWithoutNotify(float v);
    float normalizedValue() const;
    void SetNormalizedValue(float t);

    bool listedAsControl() const override { return false; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override {}

protected:
    void OnEnable() override;

private:
    void Set(float v, bool notify);
    void UpdateVisuals();
    void SetFromPointer(glm::vec2 screen);
    float value_ = 0;
};

}  // namespace marrow
