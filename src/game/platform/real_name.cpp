#include "game/platform/real_name.h"

#include "engine/scene/log.h"
#include "engine/scene/object.h"
#include "game/data/record_mgr.h"
#include "game/platform/compliance_links.h"
#include "game/platform/real_name_info.h"
#include "game/platform/real_name_mgr.h"
#include "game/platform/real_name_register.h"
#include "game/platform/real_name_text.h"

namespace Morvane::UI {
namespace {

void PlayButtonSound() {
    if (ComplianceLinks::playSound) ComplianceLinks::playSound("Button");
}

}  // namespace

void RealName::Describe(marrow::Describer<RealName>& d) {
    d.Field("waitingPage", &RealName::waitingPage);
    d.Message("OnBtnRegisterSucc", &RealName::OnBtnRegisterSucc);
    d.Message("OnBtnRegisterFail", &RealName::OnBtnRegisterFail);
    d.Message("OnBtnTimeLimitOk", &RealName::OnBtnTimeLimitOk);
    d.Message("OnBtnTimeLimitNo", &RealName::OnBtnTimeLimitNo);
}

void RealName::Awake() {
    panes.clear();
    for (const auto& [id, path] : kPanePaths) {
        marrow::Object* pane = object().Find(path);
        if (pane == nullptr) {
            marrow::LogError(" RealName Awake : no pane at {}", path);
            continue;
        }
        panes[id] = pane;
    }
}

void RealName::ChangeMode(RealNameUIPageId pageId) {
    for (auto& [id, pane] : panes) {
        if (pane) pane->SetActive(false);
    }
    shown_ = pageId;
    auto it = panes.find(pageId);
    marrow::Object* pane = it != panes.end() ? it->second.get() : nullptr;
    if (pane != nullptr) pane->SetActive(true);
    switch (pageId) {
        case RealNameUIPageId::TimeLimit: {
            RecordMgr* records = RecordMgr::Instance();
            timeLimitText = RealNameText::TimeLimitText(records ? records->Record().Account().age : 0);
            break;
        }
        case RealNameUIPageId::Info:
            if (pane != nullptr) {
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
    PlayButtonSound();
    if (auto* mgr = RealNameMgr::Instance()) mgr->BackToGame();
}

void RealName::OnBtnRegisterFail() {
    PlayButtonSound();
    if (auto* mgr = RealNameMgr::Instance()) mgr->OpenPage(RealNameUIPageId::Register);
}

void RealName::OnBtnTimeLimitOk() {
    PlayButtonSound();
    if (auto* mgr = RealNameMgr::Instance()) mgr->OpenPage(RealNameUIPageId::Register);
}

void RealName::OnBtnTimeLimitNo() {
    if (ComplianceLinks::exitGame) ComplianceLinks::exitGame();
}

}  // namespace Morvane::UI
