/*
 * Lets one tutorial run at a time, held in guideNow, and keeps each one's progress in the record
 * under its name. CheckGuide starts a tutorial by opening the guide page and messaging it;
 * GuideOver marks it finished, saves, has the panes hidden and frees guideNow for the next.
 */
#include "game/puzzle/guide/guide_mgr.h"

#include "game/data/data_mgr.h"
#include "game/data/record_mgr.h"
#include "game/puzzle/level_mgr.h"
#include "game/ui/ui_event.h"
#include "game/ui/ui_mgr.h"

namespace Morvane {
namespace {

// The normal level each tutorial teaches on.
constexpr int kFirstLevel = 1;
constexpr int kSecondLevel = 2;
constexpr int kNormalMode = 0;

}  // namespace

std::string_view GuideMgr::Name(GuideId id) {
    switch (id) {
        case GuideId::firstLevel:
            return "firstLevel";
        case GuideId::secondLevel:
            return "secondLevel";
        case GuideId::douyinRecord:
            return "douyinRecord";
        case GuideId::none:
            break;
    }
    return "none";
}

void GuideMgr::Awake() {
    _uimgr = UIMgr::Instance();
    _recordMgr = RecordMgr::Instance();
    _dataMgr = DataMgr::Instance();
}

int GuideMgr::Progress(std::string_view name) {
    return RecordMgr::Instance()->Record().Statistics().GetGuideData(name);
}

void GuideMgr::SetProgress(std::string_view name, int value) {
    RecordMgr::Instance()->Record().Statistics().SetGuideData(name, value);
}

void GuideMgr::CheckGuide(GuideId id) {
    if (guideNow != GuideId::none) return;
    int level = 0;
    if (id == GuideId::firstLevel) {
        level = kFirstLevel;
    } else if (id == GuideId::secondLevel) {
        level = kSecondLevel;
    } else {
        return;
    }
    const LevelMgr* levels = LevelMgr::Instance();
    // Any progress but kFinished may start, so a tutorial left at 2 or 3 begins again on its own
    // level in normal mode.
    if (Progress(Name(id)) == kFinished || levels == nullptr || levels->levelIndex != level ||
        levels->levelMode != kNormalMode)
        return;
    guideNow = id;
    if (_uimgr == nullptr) return;
    // Opened before the message goes out, since the handler looks for the pane in the map that the
    // page's Awake fills.
    _uimgr->OpenTopmost(UIPageId::Guide);
    _uimgr->SendMsg(UIEvent::ON_GUIDE_START, id);
}

void GuideMgr::GuideOver() {
    if (guideNow != GuideId::none) {
        // Set before Save, so that the saved record holds the end.
        SetProgress(Name(guideNow), kFinished);
        if (_recordMgr != nullptr) _recordMgr->Save();
        if (_uimgr != nullptr) _uimgr->SendMsg(UIEvent::CLEAR_GUIDE);
    }
    guideNow = GuideId::none;
}

}  // namespace Morvane
