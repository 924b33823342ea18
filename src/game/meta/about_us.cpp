/*
 * Wires the close button once as the page wakes, and sends Focus_On_Main with false on opening and
 * true on closing, so the two messages pair up.
 */
#include "game/meta/about_us.h"

#include "game/data/data_mgr.h"
#include "game/ui/page_util.h"
#include "game/ui/ui_event.h"

namespace Morvane::UI {

void AboutUs::Awake() {
    _audioMgr = AudioMgr::Instance();
    _uimgr = UIMgr::Instance();
    _recordMgr = RecordMgr::Instance();
    _dataMgr = DataMgr::Instance();
    FindChild(object(), btnClose, "bg/btnClose");
    if (btnClose) {
        btnClose->onClick.AddListener([this] {
            _audioMgr->PlaySound("Close");
            _uimgr->Close(this);
        });
    }
}

void AboutUs::OnOpen() {
    _uimgr->SendMsg(UIEvent::Focus_On_Main, false);
}
void AboutUs::OnClose() {
    _uimgr->SendMsg(UIEvent::Focus_On_Main, true);
}

void AboutUs::OnDestroy() {
    // The listener captures this, so it must not outlive the page.
    if (btnClose) btnClose->onClick.RemoveAllListeners();
}

}  // namespace Morvane::UI
