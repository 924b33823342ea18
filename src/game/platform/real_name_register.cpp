/*
 * Runs the registration pane on text pushed in from outside: the change messages store the latest
 * name and ID in typedName and typedID, and the OK message validates those copies and passes them
 * to RealNameMgr. ResetInfo clears them for a new start. Sound, analytics and quitting go through
 * ComplianceLinks hooks, each of which may be unset.
 */
#include "game/platform/real_name_register.h"

#include "game/platform/compliance_links.h"
#include "game/platform/real_name_mgr.h"

namespace Morvane::UI {
namespace {

void FindIfUnset(marrow::Ref<marrow::Object>& field, const marrow::Object& root, std::string_view path) {
    if (!field) field = root.Find(path);
}

// Tolerates an empty reference, so a template may lack a button or a warning.
void Show(const marrow::Ref<marrow::Object>& object, bool show) {
    if (object) object->SetActive(show);
}

}  // namespace

void RealNameRegister::Describe(marrow::Describer<RealNameRegister>& d) {
    d.Field("btnOk", &RealNameRegister::btnOk);
    d.Field("btnNo", &RealNameRegister::btnNo);
    d.Field("btnBack", &RealNameRegister::btnBack);
    d.Field("tipName", &RealNameRegister::tipName);
    d.Field("tipID", &RealNameRegister::tipID);
    // The handlers are exposed by name as messages, and Awake attaches no listeners, so a click or
    // text change arrives only through such a binding.
    d.Message("OnNameChanged", &RealNameRegister::OnNameChanged);
    d.Message("OnIDChanged", &RealNameRegister::OnIDChanged);
    d.Message("OnBtnOk", &RealNameRegister::OnBtnOk);
    d.Message("OnBtnNo", &RealNameRegister::OnBtnNo);
    d.Message("OnBtnBack", &RealNameRegister::OnBtnBack);
}

void RealNameRegister::Awake() {
    FindIfUnset(btnOk, object(), "btnOk");
    FindIfUnset(btnNo, object(), "btnNo");
    FindIfUnset(btnBack, object(), "btnBack");
    FindIfUnset(tipName, object(), "textWarningName");
    FindIfUnset(tipID, object(), "textWarningID");
}

void RealNameRegister::ResetInfo() {
    const RealNameMgr* mgr = RealNameMgr::Instance();
    const bool fromGame = mgr != nullptr && mgr->analyticsScene == RealNameMgr::kSceneChange;
    // Hiding both first leaves just the button for this opening, even if the last one came from
    // the other scene.
    Show(btnBack, false);
    Show(btnNo, false);
    Show(fromGame ? btnBack : btnNo, true);
    Show(tipName, false);
    Show(tipID, false);
    typedName.clear();
    typedID.clear();
    if (ComplianceLinks::analytics) ComplianceLinks::analytics("show", "unknown", "unknown");
}

bool RealNameRegister::ValidateInput() {
    const RealNameMgr* mgr = RealNameMgr::Instance();
    const bool nameOk = RealNameMgr::IsRealNameValid(typedName);
    // A missing manager fails the ID check, which is what lets OnBtnOk use the manager without a
    // null test of its own.
    const bool idOk = mgr != nullptr && mgr->IsIDValid(typedID);
    Show(tipName, !nameOk);
    Show(tipID, !idOk);
    return nameOk && idOk;
}

void RealNameRegister::OnBtnOk() {
    if (!ValidateInput()) return;
    RealNameMgr* mgr = RealNameMgr::Instance();
    // Stores the values that the request on the next line relies on, since it is given none
    // itself.
    mgr->SetRealNameID(typedName, typedID);
    mgr->RealNameCertifyRequest();
}

void RealNameRegister::OnBtnNo() {
    if (ComplianceLinks::exitGame) ComplianceLinks::exitGame();
}

void RealNameRegister::OnBtnBack() {
    if (auto* mgr = RealNameMgr::Instance()) mgr->OpenPage(RealNameUIPageId::Info);
}

}  // namespace Morvane::UI
