/*
 * Turns a held pointer into a run of repeat calls. The pointer handlers set flags, with onEndPress
 * raised straight from the release, and Update passes the frame time to Step. Step restarts the
 * timers for a new press, waits out m_CountTime, then spaces the repeats with m_TriggerCountTime.
 */
#include "game/ui/long_press_button.h"

#include "engine/scene/engine.h"

namespace Morvane::UI {

void LongPressButton::Describe(marrow::Describer<LongPressButton>& d) {
    d.Field("intervalTime", &LongPressButton::intervalTime)
        .Field("trrigerIntervalTime", &LongPressButton::trrigerIntervalTime)
        .Field("trrigerIntervalMinTime", &LongPressButton::trrigerIntervalMinTime)
        .Field("trrigerReduceTime", &LongPressButton::trrigerReduceTime)
        .Field("interactable", &LongPressButton::interactable)
        .Field("onPressing", &LongPressButton::onPressing)
        .Field("onPressBegin", &LongPressButton::onPressBegin)
        .Field("onStartPress", &LongPressButton::onStartPress)
        .Field("onEndPress", &LongPressButton::onEndPress);
}

void LongPressButton::OnPointerDown(const marrow::PointerEvent& /*event*/) {
    isPressing = true;
    m_IsPressingBegin = false;
    m_IsStartPress = true;
}

void LongPressButton::OnPointerUp(const marrow::PointerEvent& /*event*/) {
    m_IsStartPress = false;
    isPressing = false;
    onEndPress.Invoke();
}

void LongPressButton::Update() {
    Step(marrow::Time::deltaTime());
}

void LongPressButton::Step(float dt) {
    // A press made while this is off keeps m_IsStartPress set, so it starts late if still held.
    if (!interactable) return;
    if (m_IsStartPress) {
        m_IsStartPress = false;
        m_CountTime = intervalTime;
        m_TriggerReduceCountTime = trrigerIntervalTime;
        onStartPress.Invoke();
    }
    if (!isPressing) return;
    m_CountTime -= dt;
    // m_CountTime stays at or below zero for the rest of the hold, so the long wait is passed once
    // per press.
    if (m_CountTime > 0) return;
    if (m_TriggerCountTime > 0) {
        m_TriggerCountTime -= dt;
        return;
    }
    // The gap is taken before it is cut: with the defaults the first repeats set gaps of 0.5, 0.4
    // and 0.3 s.
    m_TriggerCountTime = m_TriggerReduceCountTime;
    if (m_TriggerReduceCountTime > trrigerIntervalMinTime) m_TriggerReduceCountTime -= trrigerReduceTime;
    if (!m_IsPressingBegin) {
        onPressBegin.Invoke();
        m_IsPressingBegin = true;
    }
    onPressing.Invoke();
}

}  // namespace Morvane::UI
