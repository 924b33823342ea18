/*
 * Sorts a press by its length while the pointer is still down. OnPointerDown stamps the time,
 * Update compares it with durationThreshold each frame, and longPressTriggered marks the press as
 * spent once it has turned long. Release leaves that flag set until the next press, which lets
 * OnPointerClick drop a click that follows a long press. onLongPressBreak can come more than once
 * per press, so its listeners must bear repeats.
 */
#include "game/ui/long_press_or_click_event_trigger.h"

#include "engine/scene/engine.h"

namespace Morvane::UI {

void LongPressOrClickEventTrigger::Describe(marrow::Describer<LongPressOrClickEventTrigger>& d) {
    d.Field("durationThreshold", &LongPressOrClickEventTrigger::durationThreshold)
        .Field("onLongPress", &LongPressOrClickEventTrigger::onLongPress)
        .Field("onClick", &LongPressOrClickEventTrigger::onClick)
        .Field("onLongPressBreak", &LongPressOrClickEventTrigger::onLongPressBreak)
        .Field("onLongPressing", &LongPressOrClickEventTrigger::onLongPressing);
}

void LongPressOrClickEventTrigger::OnPointerDown(const marrow::PointerEvent& /*event*/) {
    timePressStarted = marrow::Time::realtimeSinceStartup();
    isPointerDown = true;
    longPressTriggered = false;
}

void LongPressOrClickEventTrigger::Update() {
    if (!isPointerDown || longPressTriggered) return;
    if (marrow::Time::realtimeSinceStartup() - timePressStarted > durationThreshold) {
        // Set before the calls, so a listener that asks for GetLongPressProgress already gets 0.
        longPressTriggered = true;
        onLongPress.Invoke();
        onLongPressBreak.Invoke();
    } else {
        onLongPressing.Invoke();
    }
}

void LongPressOrClickEventTrigger::OnPointerUp(const marrow::PointerEvent& /*event*/) {
    isPointerDown = false;
    onLongPressBreak.Invoke();
}

void LongPressOrClickEventTrigger::OnPointerExit(const marrow::PointerEvent& /*event*/) {
    isPointerDown = false;
    onLongPressBreak.Invoke();
}

void LongPressOrClickEventTrigger::OnPointerClick(const marrow::PointerEvent& /*event*/) {
    if (longPressTriggered) return;
    onClick.Invoke();
    onLongPressBreak.Invoke();
}

float LongPressOrClickEventTrigger::GetLongPressProgress() const {
    if (!isPointerDown || longPressTriggered) return 0;
    const double elapsed = marrow::Time::realtimeSinceStartup() - timePressStarted;
    if (elapsed > durationThreshold) return 0;
    // Runs from 0 to 1: 0.75 s into a threshold of 1.5 s gives 0.5.
    return static_cast<float>(elapsed / durationThreshold);
}

}  // namespace Morvane::UI
