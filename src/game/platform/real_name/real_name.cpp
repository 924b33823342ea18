/*
 * Shows one pane of the real-name UI at a time and passes on the taps of its own buttons. Awake
 * resolves the pane paths into the panes map, and ChangeMode looks panes up there, so Awake has to
 * run first. The handlers do not switch panes themselves: they go through RealNameMgr, whose
 * OpenPage calls back into ChangeMode. The exception is the refusal on the time-limit pane, which
 * quits the app.
 */
#include "game/platform/real_name/real_name.h"

#include "engine/scene/log.h"
#include "engine/scene/object.h"
#include "game/core/audio_mgr.h"
#include "game/data/record_mgr.h"
#include "game/platform/app_manager.h"
#include "game/platform/real_name/real_name_info.h"
#include "game/platform/real_name/real_name_mgr.h"
#include "game/platform/real_name/real_name_register.h"
#include "game/platform/real_name/real_name_text.h"
#include "game/ui/ui_mgr.h"

namespace Morvane::UI {

void RealName::Describe(marrow::Describer<RealName>& d) {
    d.Field("btnRegisterSucc", &RealName::btnRegisterSucc)
        .Field("btnRegisterFail", &RealName::btnRegisterFail)
        .Field("btnTimeLimitOk", &RealName::btnTimeLimitOk)
        .Field("btnTimeLimitNo", &RealName::btnTimeLimitNo)
        .Field("textTimeLimit1", &RealName::textTimeLimit1)
        .Field("waitingPage", &RealName::waitingPage);
}

void RealName::Awake() {
    _audioMgr = AudioMgr::Instance();
    _uimgr = UIMgr::Instance();
    _recordMgr = RecordMgr::Instance();
    panes.clear();
    for (const auto& [id, path] : kPanePaths) {
        marrow::Object* pane = object().Find(path);
        if (pane == nullptr) {
            marrow::LogError(" RealName Awake : no pane at {}", path);
            // A missing pane is left out of the map, so ChangeMode later finds nothing to show for
            // it, while the other panes still work.
            continue;
        }
        panes[id] = pane;
    }
    if (btnRegisterSucc) btnRegisterSucc->onClick.AddListener([this] { OnBtnRegisterSucc(); });
    if (btnRegisterFail) btnRegisterFail->onClick.AddListener([this] { OnBtnRegisterFail(); });
    if (btnTimeLimitOk) btnTimeLimitOk->onClick.AddListener([this] { OnBtnTimeLimitOk(); });
    if (btnTimeLimitNo) btnTimeLimitNo->onClick.AddListener([this] { OnBtnTimeLimitNo(); });
}

void RealName::ChangeMode(RealNameUIPageId pageId) {
    // Hiding goes over the whole map rather than just shown_, so a pane left active in the
    // template disappears too.
    for (auto& [id, pane] : panes) {
        if (pane) pane->SetActive(false);
    }
    // The id is recorded even when it has no pane object; shownPane then names a pane that is not
    // on screen.
    shown_ = pageId;
    auto it = panes.find(pageId);
    marrow::Object* pane = it != panes.end() ? it->second.get() : nullptr;
    if (pane != nullptr) pane->SetActive(true);
    switch (pageId) {
        case RealNameUIPageId::TimeLimit:
            if (textTimeLimit1) {
                // Without a record manager the notice is made for age 0.
                textTimeLimit1->SetText(
                    RealNameText::TimeLimitText(_recordMgr ? _recordMgr->Record().Account().age : 0));
            }
            break;
        case RealNameUIPageId::Info:
            if (pane != nullptr) {
                // ResetInfo makes RealNameMgr reload the record, so showing this pane can change
                // the adult flag.
                if (auto* info = pane->Get<RealNameInfo>()) info->ResetInfo();
            }
            break;
        case RealNameUIPageId::Register:
            if (pane != nullptr) {
                if (auto* form = pane->Get<RealNameRegister>()) form->ResetInfo();
            }
            break;
        default:
            break;
    }
}

void RealName::ShowWaiting(bool show) {
    if (waitingPage) waitingPage->SetActive(show);
}

void RealName::OnBtnRegisterSucc() {
    if (_audioMgr != nullptr) _audioMgr->PlaySound("Button");
    if (auto* mgr = RealNameMgr::Instance()) mgr->BackToGame();
}

void RealName::OnBtnRegisterFail() {
    if (_audioMgr != nullptr) _audioMgr->PlaySound("Button");
    if (auto* mgr = RealNameMgr::Instance()) mgr->OpenPage(RealNameUIPageId::Register);
}

void RealName::OnBtnTimeLimitOk() {
    if (_audioMgr != nullptr) _audioMgr->PlaySound("Button");
    if (auto* mgr = RealNameMgr::Instance()) mgr->OpenPage(RealNameUIPageId::Register);
}

void RealName::OnBtnTimeLimitNo() {
    Tools::AppManager::ExitGame();
}

}  // namespace Morvane::UI
