/*
 * Runs the registration pane from first wake-up to submission. Awake fills the references the
 * template left unset and attaches the click listeners, ResetInfo puts the pane into its starting
 * state, and the OK handler sends the typed text through ValidateInput before handing it to
 * RealNameMgr. The text is kept only in the input fields and read again through typed() at each
 * use, so there is no copy to keep in step.
 */
#include "game/platform/real_name/real_name_register.h"

#include <type_traits>

#include "game/core/audio_mgr.h"
#include "game/data/record_mgr.h"
#include "game/monetization/analytics_util.h"
#include "game/platform/app_manager.h"
#include "game/platform/real_name/real_name_mgr.h"
#include "game/ui/page_util.h"
#include "game/ui/ui_mgr.h"

namespace Morvane::UI {
namespace {

// A reference set by the template wins, and a missing child leaves the field empty, which is why
// the users below test their references first.
template <class T>
void FindIfUnset(marrow::Ref<T>& field, const marrow::Object& root, std::string_view path) {
    if (field) return;
    marrow::Object* found = root.Find(path);
    if (found == nullptr) return;
    // An Object reference takes the found child itself; for any other type the component is
    // fetched from that child.
    if constexpr (std::is_same_v<T, marrow::Object>) {
        field = found;
    } else {
        field = found->Get<T>();
    }
}

}  // namespace

void RealNameRegister::Describe(marrow::Describer<RealNameRegister>& d) {
    d.Field("btnOk", &RealNameRegister::btnOk)
        .Field("btnNo", &RealNameRegister::btnNo)
        .Field("btnBack", &RealNameRegister::btnBack)
        .Field("inputName", &RealNameRegister::inputName)
        .Field("inputID", &RealNameRegister::inputID)
        .Field("tipName", &RealNameRegister::tipName)
        .Field("tipID", &RealNameRegister::tipID);
}

void RealNameRegister::Awake() {
    _audioMgr = AudioMgr::Instance();
    _uimgr = UIMgr::Instance();
    _recordMgr = RecordMgr::Instance();
    FindIfUnset(btnOk, object(), "btnOk");
    FindIfUnset(btnNo, object(), "btnNo");
    FindIfUnset(btnBack, object(), "btnBack");
    FindIfUnset(inputName, object(), "InputFieldName");
    FindIfUnset(inputID, object(), "InputFieldID");
    FindIfUnset(tipName, object(), "textWarningName");
    FindIfUnset(tipID, object(), "textWarningID");
    // These three buttons play no sound.
    if (btnOk) btnOk->onClick.AddListener([this] { OnBtnOk(); });
    if (btnNo) btnNo->onClick.AddListener([this] { OnBtnNo(); });
    if (btnBack) btnBack->onClick.AddListener([this] { OnBtnBack(); });
}

std::string RealNameRegister::typed(const marrow::Ref<marrow::InputField>& field) const {
    return field ? field->text() : std::string();
}

void RealNameRegister::ResetInfo() {
    const RealNameMgr* mgr = RealNameMgr::Instance();
    const bool fromGame = mgr != nullptr && mgr->analyticsScene == RealNameMgr::kSceneChange;
    // Both exit buttons are hidden before one is shown, so whichever the previous opening left
    // visible can't remain beside the new one.
    Show(ObjectOf(btnBack), false);
    Show(ObjectOf(btnNo), false);
    Show(ObjectOf(fromGame ? btnBack : btnNo), true);
    Show(ObjectOf(tipName), false);
    Show(ObjectOf(tipID), false);
    // Typed text never survives a pane change.
    if (inputName) inputName->SetTextWithoutNotify("");
    if (inputID) inputID->SetTextWithoutNotify("");
    AnalyticsUtil::RealNameAnalytics("show", "unknown", "unknown");
}

bool RealNameRegister::ValidateInput() {
    const RealNameMgr* mgr = RealNameMgr::Instance();
    const bool nameOk = RealNameMgr::IsRealNameValid(typed(inputName));
    // Without a manager the ID counts as invalid, so a true result also tells OnBtnOk that the
    // manager exists.
    const bool idOk = mgr != nullptr && mgr->IsIDValid(typed(inputID));
    Show(ObjectOf(tipName), !nameOk);
    Show(ObjectOf(tipID), !idOk);
    return nameOk && idOk;
}

void RealNameRegister::OnBtnOk() {
    if (!ValidateInput()) return;
    RealNameMgr* mgr = RealNameMgr::Instance();
    // The request takes no arguments, so the name and ID must be stored in the manager first.
    mgr->SetRealNameID(typed(inputName), typed(inputID));
    mgr->RealNameCertifyRequest();
}

void RealNameRegister::OnBtnNo() {
    Tools::AppManager::ExitGame();
}

void RealNameRegister::OnBtnBack() {
    if (auto* mgr = RealNameMgr::Instance()) mgr->OpenPage(RealNameUIPageId::Info);
}

}  // namespace Morvane::UI
