/*
 * On waking, resolves the pane's close button and hooks a tap to a sound and to
 * GuideMgr::GuideOver, which records the end and has the panes hidden.
 */
#include "game/puzzle/guide/guide_douyin_share.h"

#include "game/core/audio_mgr.h"
#include "game/data/record_mgr.h"
#include "game/puzzle/guide/guide_mgr.h"
#include "game/ui/ui_mgr.h"

namespace Morvane::UI {

void GuideDouyinShare::Describe(marrow::Describer<GuideDouyinShare>& d) {
    d.Field("btnClose", &GuideDouyinShare::btnClose);
}

void GuideDouyinShare::Awake() {
    _audioMgr = AudioMgr::Instance();
    _uimgr = UIMgr::Instance();
    _recordMgr = RecordMgr::Instance();
    // A button set by the template wins; "bg" is only a fallback, and if that finds none no
    // listener is added.
    if (!btnClose) {
        if (marrow::Object* bg = object().Find("bg")) btnClose = bg->Get<marrow::Button>();
    }
    if (btnClose) {
        btnClose->onClick.AddListener([this] {
            if (_audioMgr != nullptr) _audioMgr->PlaySound("Button");
            GuideMgr::Instance()->GuideOver();
        });
    }
}

}  // namespace Morvane::UI
