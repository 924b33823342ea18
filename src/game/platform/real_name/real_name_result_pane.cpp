/*
 * Gives the result panes their way out: Awake caches the managers and attaches the click listener,
 * and a click plays a sound, closes the page and opens the splash page.
 */
#include "game/platform/real_name/real_name_result_pane.h"

#include "game/core/audio_mgr.h"
#include "game/data/record_mgr.h"
#include "game/ui/ui_mgr.h"

namespace Morvane::UI {

void RealNameResultPane::Describe(marrow::Describer<RealNameResultPane>& d) {
    d.Field("btnOk", &RealNameResultPane::btnOk);
}

void RealNameResultPane::Awake() {
    _audioMgr = AudioMgr::Instance();
    _uimgr = UIMgr::Instance();
    _recordMgr = RecordMgr::Instance();
    if (btnOk) btnOk->onClick.AddListener([this] { OnBtnOk(); });
}

void RealNameResultPane::OnBtnOk() {
    if (_audioMgr != nullptr) _audioMgr->PlaySound("Button");
    // Without a page manager the click still sounds but the pane stays open.
    if (_uimgr == nullptr) return;
    _uimgr->Close(this);
    _uimgr->OpenWindow(UIPageId::Logo);
}

}  // namespace Morvane::UI
