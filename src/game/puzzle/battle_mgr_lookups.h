// Lookups that the board's source files share: the page manager and the current level's ids.
#pragma once

#include <string>

#include "game/puzzle/level_mgr.h"
#include "game/ui/ui_mgr.h"

namespace Morvane {

inline UIMgr* Ui() {
    return UIMgr::Instance();
}

// The level's id as analytics know it; empty without a level flow.
inline std::string AnalyticLevelId() {
    const LevelMgr* level = LevelMgr::Instance();
    return level != nullptr ? level->GetAnalyticLevelId() : std::string();
}

}  // namespace Morvane
