/*
 * Passes toggle changes to an animator as one of two triggers; without a toggle no listener is
 * attached, and without an animator changes are ignored.
 */
#include "game/ui/toggle_animator_trigger.h"

namespace Morvane::UI {

void ToggleAnimatorTrigger::Describe(marrow::Describer<ToggleAnimatorTrigger>& d) {
    d.Field("m_OnTrigger", &ToggleAnimatorTrigger::m_OnTrigger)
        .Field("m_OffTrigger", &ToggleAnimatorTrigger::m_OffTrigger);
}

void ToggleAnimatorTrigger::InitUI() {
    m_Animator = Get<marrow::Animator>();
    m_Toggle = Get<marrow::Toggle>();
}

void ToggleAnimatorTrigger::AddEvent() {
    if (m_Toggle) m_Toggle->onValueChanged.AddListener([this](bool on) { OnToggleValueChanged(on); });
}

void ToggleAnimatorTrigger::OnToggleValueChanged(bool on) {
    if (!m_Animator) return;
    // Both are cleared first, so a quick on then off leaves just m_OffTrigger set.
    m_Animator->ResetTrigger(m_OnTrigger);
    m_Animator->ResetTrigger(m_OffTrigger);
    m_Animator->SetTrigger(on ? m_OnTrigger : m_OffTrigger);
}

}  // namespace Morvane::UI
