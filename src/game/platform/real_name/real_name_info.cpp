/*
 * Shows the registration in masked form and offers to register again or return to the game.
 * RealName::ChangeMode calls ResetInfo when the pane is shown, which first has RealNameMgr load
 * the record and then reads the values from the manager. Both buttons hand over to RealNameMgr,
 * which switches the pane or closes the UI.
 */
#include "game/platform/real_name/real_name_info.h"

#include "game/core/audio_mgr.h"
#include "game/data/record_mgr.h"
#include "game/platform/real_name/real_name_mgr.h"
#include "game/platform/real_name/real_name_text.h"
#include "game/ui/ui_mgr.h"

namespace Morvane::UI {
namespace {

// A button already set by the template is kept; a missing child leaves the field empty.
void FindButton(marrow::Ref<marrow::Button>& field, const marrow::Object& root, std::string_view path) {
    if (field) return;
    if (marrow::Object* found = root.Find(path)) field = found->Get<marrow::Button>();
}

}  // namespace

void RealNameInfo::Describe(marrow::Describer<RealNameInfo>& d) {
    d.Field("btnOk", &RealNameInfo::btnOk)
        .Field("btnNo", &RealNameInfo::btnNo)
        .Field("textName", &RealNameInfo::textName)
        .Field("textID", &RealNameInfo::textID)
        .Field("textAge", &RealNameInfo::textAge);
}

void RealNameInfo::Awake() {
    _audioMgr = AudioMgr::Instance();
    _uimgr = UIMgr::Instance();
    _recordMgr = RecordMgr::Instance();
    FindButton(btnOk, object(), "btnOk");
    FindButton(btnNo, object(), "btnNo");
    if (btnOk) btnOk->onClick.AddListener([this] { OnBtnOk(); });
    if (btnNo) btnNo->onClick.AddListener([this] { OnBtnNo(); });
}

void RealNameInfo::ResetInfo() {
    RealNameMgr* mgr = RealNameMgr::Instance();
    if (mgr == nullptr) return;
    // Has to come before the labels: the manager may still hold values typed for a registration
    // that was not certified, and the record's replace them.
    mgr->GetRealNameInfoFromRecord();
    if (textName) textName->SetText(RealNameText::EncodeName(mgr->realName));
    if (textID) textID->SetText(RealNameText::EncodeID(mgr->idNum));
    if (textAge) textAge->SetText(std::to_string(mgr->age));
}

void RealNameInfo::OnBtnOk() {
    if (_audioMgr != nullptr) _audioMgr->PlaySound("Button");
    if (auto* mgr = RealNameMgr::Instance()) mgr->OpenPage(RealNameUIPageId::Register);
}

void RealNameInfo::OnBtnNo() {
    if (_audioMgr != nullptr) _audioMgr->PlaySound("Button");
    if (auto* mgr = RealNameMgr::Instance()) mgr->BackToGame();
}

}  // namespace Morvane::UI
