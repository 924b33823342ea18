/*
 * Finds the pane's close button on waking and makes a tap on it play a sound and end the running
 * tutorial through GuideMgr.
 */
#include "game/puzzle/guide/guide_close_pane.h"

#include "game/core/audio_mgr.h"
#include "game/data/record_mgr.h"
#include "game/puzzle/guide/guide_mgr.h"
#include "game/ui/page_util.h"
#include "game/ui/ui_mgr.h"

namespace Morvane::UI {

void GuideClosePane::Describe(marrow::Describer<GuideClosePane>& d) {
    d.Field("btnClose", &GuideClosePane::btnClose);
}

void GuideClosePane::Awake() {
    _audioMgr = AudioMgr::Instance();
    _uimgr = UIMgr::Instance();
    _recordMgr = RecordMgr::Instance();
    FindChild(object(), btnClose, "bg");
    if (btnClose) {
        btnClose->onClick.AddListener([this] {
            // Only the sound depends on the audio manager; without one the tap still ends the
            // tutorial.
            if (_audioMgr != nullptr) _audioMgr->PlaySound("Button");
            GuideMgr::Instance()->GuideOver();
        });
    }
}

}  // namespace Morvane::UI
