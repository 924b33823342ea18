// Tells a click from a long press (held durationThreshold seconds of real time), with a call each
// frame while the press is still short and one when a press ends or turns long.
#pragma once

#include "engine/canvas/pointer_event.h"
#include "engine/canvas/ui_action.h"
#include "engine/scene/component.h"
#include "engine/scene/type_info.h"

namespace Morvane::UI {

class LongPressOrClickEventTrigger : public marrow::Component,
                                     public marrow::PointerDownListener,
                                     public marrow::PointerUpListener,
                                     public marrow::PointerExitListener,
                                     public marrow::PointerClickListener {
public:
    static constexpr std::string_view kTypeName = "Morvane.UI.LongPressOrClickEventTrigger";
    static void Describe(marrow::Describer<LongPressOrClickEventTrigger>& d);

    float durationThreshold = 1.5f;  // s of real time
    marrow::UiAction<> onLongPress;
    marrow::UiAction<> onClick;
    marrow::UiAction<> onLongPressBreak;
    marrow::UiAction<> onLongPressing;
    bool isPointerDown = false;
    bool longPressTriggered = false;
    double timePressStarted = 0;

    void OnPointerDown(const marrow::PointerEvent& event) override;
    void OnPointerUp(const marrow::PointerEvent& event) override;
    void OnPointerExit(const marrow::PointerEvent& event) override;
    void OnPointerClick(const marrow::PointerEvent& event) override;
    float GetLongPressProgress() const;

protected:
    void Update() override;
};

}  // namespace Morvane::UI
