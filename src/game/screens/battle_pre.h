// The pre-battle pane: a placeholder pane that takes its managers when it wakes and otherwise does
// nothing in this game.
#pragma once

#include "engine/scene/type_info.h"
#include "game/core/audio_mgr.h"
#include "game/data/record_mgr.h"
#include "game/puzzle/level_mgr.h"
#include "game/ui/ui_base_page.h"
#include "game/ui/ui_mgr.h"

namespace Morvane::UI {

class BattlePre : public UIBasePage {
public:
    static constexpr std::string_view kTypeName = "Morvane.UI.BattlePre";
    static void Describe(marrow::Describer<BattlePre>& /*d*/) {}

    AudioMgr* _audioMgr = nullptr;
    UIMgr* _uimgr = nullptr;
    RecordMgr* _recordMgr = nullptr;
    LevelMgr* _levelMgr = nullptr;

    void OnOpen() override {}
    void UpdateState() {}
    void UpdatePreBattle() {}
    void OnStorePage(bool /*open*/) {}

protected:
    void Awake() override {
        _audioMgr = AudioMgr::Instance();
        _uimgr = UIMgr::Instance();
        _recordMgr = RecordMgr::Instance();
        _levelMgr = LevelMgr::Instance();
    }
};

}  // namespace Morvane::UI
