// What the pages read of the level being played: its number (from 1), its mode (0 normal,
// 1 challenge) and, for a challenge, whether it runs against the clock.
#pragma once

#include "game/puzzle/level_mgr.h"

namespace Morvane::UI {

struct LevelNow {
    static int Index() { return LevelMgr::Instance() != nullptr ? LevelMgr::Instance()->levelIndex : 0; }
    static int Mode() { return LevelMgr::Instance() != nullptr ? LevelMgr::Instance()->levelMode : 0; }
    static int ChallengeMode() {
        return LevelMgr::Instance() != nullptr ? LevelMgr::Instance()->challengeMode : 0;
    }
};

}  // namespace Morvane::UI
