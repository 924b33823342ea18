#include "game/platform/real_name_result_pane.h"

#include "game/platform/real_name_links.h"

namespace Morvane::UI {

void RealNameResultPane::Describe(marrow::Describer<RealNameResultPane>& d) {
    d.Message("OnBtnOk", &RealNameResultPane::OnBtnOk);
}

void RealNameResultPane::OnBtnOk() {
    if (RealNameLinks::playSound) RealNameLinks::playSound("Button");
    if (RealNameLinks::closeAndOpenLogo) RealNameLinks::closeAndOpenLogo(this);
}

}  // namespace Morvane::UI
