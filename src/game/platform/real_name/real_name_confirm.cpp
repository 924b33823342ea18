/*
 * Shows the name and ID number held by RealNameMgr and starts the certification when the player
 * accepts. ResetInfo copies the two values into the labels, so it has to run after
 * RealNameMgr::SetRealNameID and again after a change. Refusing goes back to the registration
 * pane.
 */
#include "game/platform/real_name/real_name_confirm.h"

#include "game/core/audio_mgr.h"
#include "game/data/record_mgr.h"
#include "game/platform/real_name/real_name_mgr.h"
#include "game/ui/ui_mgr.h"

namespace Morvane::UI {

void RealNameConfirm::Describe(marrow::Describer<RealNameConfirm>& d) {
    d.Field("btnOk", &RealNameConfirm::btnOk)
        .Field("btnNo", &RealNameConfirm::btnNo)
        .Field("textName", &RealNameConfirm::textName)
        .Field("textID", &RealNameConfirm::textID);
}

void RealNameConfirm::Awake() {
    _audioMgr = AudioMgr::Instance();
    _uimgr = UIMgr::Instance();
    _recordMgr = RecordMgr::Instance();
    if (btnOk) btnOk->onClick.AddListener([this] { OnBtnOk(); });
    if (btnNo) btnNo->onClick.AddListener([this] { OnBtnNo(); });
}

void RealNameConfirm::ResetInfo() {
    const RealNameMgr* mgr = RealNameMgr::Instance();
    // Without a manager the labels keep their old text.
    if (mgr == nullptr) return;
    if (textName) textName->SetText(mgr->realName);
    if (textID) textID->SetText(mgr->idNum);
}

void RealNameConfirm::OnBtnOk() {
    if (_audioMgr != nullptr) _audioMgr->PlaySound("Button");
    // Sends the manager's current values, not the text of the labels.
    if (auto* mgr = RealNameMgr::Instance()) mgr->RealNameCertifyRequest();
}

void RealNameConfirm::OnBtnNo() {
    if (_audioMgr != nullptr) _audioMgr->PlaySound("Button");
    if (auto* mgr = RealNameMgr::Instance()) mgr->OpenPage(RealNameUIPageId::Register);
}

}  // namespace Morvane::UI
