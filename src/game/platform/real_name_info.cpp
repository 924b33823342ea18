/*
 * Fills the display strings from the stored registration and leads on to registering anew or back
 * to the game. The plain name and ID stay in RealNameMgr; only masked copies are kept here.
 */
#include "game/platform/real_name_info.h"

#include "game/platform/compliance_links.h"
#include "game/platform/real_name_mgr.h"
#include "game/platform/real_name_text.h"

namespace Morvane::UI {

void RealNameInfo::Describe(marrow::Describer<RealNameInfo>& d) {
    d.Message("OnBtnOk", &RealNameInfo::OnBtnOk);
    d.Message("OnBtnNo", &RealNameInfo::OnBtnNo);
}

void RealNameInfo::ResetInfo() {
    RealNameMgr* mgr = RealNameMgr::Instance();
    if (mgr == nullptr) return;
    // Must come before the masking: it loads the record into the manager fields that the next
    // three lines read.
    mgr->GetRealNameInfoFromRecord();
    nameShown = RealNameText::EncodeName(mgr->realName);
    idShown = RealNameText::EncodeID(mgr->idNum);
    ageShown = std::to_string(mgr->age);
}

void RealNameInfo::OnBtnOk() {
    if (ComplianceLinks::playSound) ComplianceLinks::playSound("Button");
    if (auto* mgr = RealNameMgr::Instance()) mgr->OpenPage(RealNameUIPageId::Register);
}

void RealNameInfo::OnBtnNo() {
    if (ComplianceLinks::playSound) ComplianceLinks::playSound("Button");
    if (auto* mgr = RealNameMgr::Instance()) mgr->BackToGame();
}

}  // namespace Morvane::UI
