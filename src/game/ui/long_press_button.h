// A button that repeats while held: after intervalTime seconds the first repeat, then ever shorter
// gaps down to a floor. Scaled game time.
#pragma once

#include "engine/canvas/pointer_event.h"
#include "engine/canvas/ui_action.h"
#include "engine/scene/component.h"
#include "engine/scene/type_info.h"

namespace Morvane::UI {

class LongPressButton : public marrow::Component,
                        public marrow::PointerDownListener,
                        public marrow::PointerUpListener {
public:
    static constexpr std::string_view kTypeName = "Morvane.UI.LongPressButton";
    static void Describe(marrow::Describer<LongPressButton>& d);

    float intervalTime = 2.0f;            // s held before the first repeat
    float trrigerIntervalTime = 0.5f;     // the first gap
    float trrigerIntervalMinTime = 0.1f;  // the gap shrinks only while above this
    float trrigerReduceTime = 0.1f;       // shrink per repeat
    bool interactable = true;
    marrow::UiAction<> onPressing;
    marrow::UiAction<> onPressBegin;
    marrow::UiAction<> onStartPress;
    marrow::UiAction<> onEndPress;
    bool isPressing = false;
    bool m_IsPressingBegin = false;
    bool m_IsStartPress = false;
    float m_CountTime = 0;
    float m_TriggerCountTime = 0;  // kept across presses
    float m_TriggerReduceCountTime = 0;

    void OnPointerDown(const marrow::PointerEvent& event) override;
    void OnPointerUp(const marrow::PointerEvent& event) override;
    // One frame's step of dt seconds.
    void Step(float dt);

protected:
    void Update() override;
};

}  // namespace Morvane::UI
