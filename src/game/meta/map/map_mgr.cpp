#include "game/meta/map/map_mgr.h"

#include "game/core/game_event.h"
#include "game/core/messenger.h"
#include "game/data/black_board.h"
#include "game/data/record_mgr.h"
#include "game/meta/map/map_slots.h"
#include "game/ui/ui_mgr.h"

namespace Morvane {

void MapMgr::Describe(marrow::Describer<MapMgr>& d) {
    d.Field("selectLevel", &MapMgr::selectLevel);
}

void MapMgr::Awake() {
    _uimgr = UIMgr::Instance();
    _recordMgr = RecordMgr::Instance();
}

void MapMgr::OnEnable() {
    isAutoMoving = false;
    selectLevel = GetLastLevelCout();
    ReselectLevel(selectLevel - 1);
}

int MapMgr::GetLastLevelCout() const {
    return MapSlots::LastSlot(_recordMgr->Record().Level().levelNow, BlackBoard::NewChallengeLevel);
}

void MapMgr::ReselectLevel(int pedIndex) {
    if (pedIndex + 1 > GetLastLevelCout() || pedIndex < 0) return;
    selectLevel = pedIndex + 1;
    if (_uimgr != nullptr) _uimgr->SendMsg("ReselectLevel", selectLevel);
}

void MapMgr::LoadSelectedMap() {
    const int s = selectLevel;
    if (MapSlots::IsCup(s)) {
        Messenger::Broadcast(GameEvent::LOAD_LEVEL, MapSlots::CupOf(s), 1);
    } else {
        Messenger::Broadcast(GameEvent::LOAD_LEVEL, MapSlots::LevelOf(s), 0);
    }
    if (_uimgr != nullptr) _uimgr->Close(UIPageId::Map);
}

void MapMgr::OnPlayEnd() {
    isAutoMoving = false;
    if (_uimgr != nullptr) _uimgr->SendMsg("ShowMapStart", true);
    if (BlackBoard::NewChallengeLevel > 0) {
        Messenger::Broadcast(GameEvent::LOAD_LEVEL, BlackBoard::NewChallengeLevel, 1);
        if (_uimgr != nullptr) _uimgr->Close(UIPageId::Map);
    }
}

}  // namespace Morvane
