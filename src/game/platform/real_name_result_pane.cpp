/*
 * Answers the OK message with a click sound and then hands this page to the closeAndOpenLogo hook;
 * either step is skipped when its hook is unset.
 */
#include "game/platform/real_name_result_pane.h"

#include "game/platform/compliance_links.h"

namespace Morvane::UI {

void RealNameResultPane::Describe(marrow::Describer<RealNameResultPane>& d) {
    d.Message("OnBtnOk", &RealNameResultPane::OnBtnOk);
}

void RealNameResultPane::OnBtnOk() {
    if (ComplianceLinks::playSound) ComplianceLinks::playSound("Button");
    if (ComplianceLinks::closeAndOpenLogo) ComplianceLinks::closeAndOpenLogo(this);
}

}  // namespace Morvane::UI
