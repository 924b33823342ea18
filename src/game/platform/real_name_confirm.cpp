/*
 * Copies the name and ID held by RealNameMgr into the display strings and routes both buttons back
 * to it. OK certifies the values the manager holds, not the copies shown here.
 */
#include "game/platform/real_name_confirm.h"

#include "game/platform/compliance_links.h"
#include "game/platform/real_name_mgr.h"

namespace Morvane::UI {

void RealNameConfirm::Describe(marrow::Describer<RealNameConfirm>& d) {
    d.Message("OnBtnOk", &RealNameConfirm::OnBtnOk);
    d.Message("OnBtnNo", &RealNameConfirm::OnBtnNo);
}

void RealNameConfirm::ResetInfo() {
    // Without a manager the strings keep whatever they held before.
    if (const RealNameMgr* mgr = RealNameMgr::Instance()) {
        nameShown = mgr->realName;
        idShown = mgr->idNum;
    }
}

void RealNameConfirm::OnBtnOk() {
    if (ComplianceLinks::playSound) ComplianceLinks::playSound("Button");
    if (auto* mgr = RealNameMgr::Instance()) mgr->RealNameCertifyRequest();
}

void RealNameConfirm::OnBtnNo() {
    if (ComplianceLinks::playSound) ComplianceLinks::playSound("Button");
    if (auto* mgr = RealNameMgr::Instance()) mgr->OpenPage(RealNameUIPageId::Register);
}

}  // namespace Morvane::UI
