// The state of the level being played and a few flags of the scene flow, shared by the board
// (which writes it), the screens, the ad policy and analytics (which read it). Plain static
// values, read and written on the main thread within the frame steps.
//
// The process starts with every value 0 or false, BattleStateNow Init and no ItemUseTimes;
// Reset(), at every board set-up, sets the per-level values and keeps LogoOver,
// LoadSceneProgress, GoldOffLine and NewChallengeLevel.
#pragma once

#include <cstdint>
#include <vector>

#include "game/data/battle_state.h"

namespace Morvane {

class BlackBoard {
public:
    static bool LogoOver;            // the splash page has closed
    static float LoadSceneProgress;  // 0 to 1
    static bool IsAutoLevel;         // the board replays a recorded solution
    static bool IsAutoTouch;         // an automatic control-point move is running
    static bool IsGenLevel;          // the level generator is running
    static bool IsUndoing;
    static bool IsNewBluePrint;     // the board made a blueprint at run time
    static bool ChallengeFirstWin;  // the challenge just won had not been won before
    static BattleState BattleStateNow;
    static std::int64_t GoldInLevel;  // new stars x LEVEL_STAR_GOLD
    static std::int64_t GoldOffLine;
    static int GiftBoxInLevel;
    static int RopeAttribGroup;
    static int MaxStep;
    static float MaxTime;  // seconds
    static int StepLeft;
    static float TimeLeft;    // seconds
    static int AddStepTimes;  // extra-step rewards taken in this level
    static int ChallengeCost;
    static int ChallengeReward;
    static int MaxStarLeftStep;
    static int RopeCountInit;
    static int RopeCountLeft;
    static int SettleStars;  // 1 to 3
    static int SettleStarsNewAdd;
    static bool CanAddPed;
    static bool CanUndo;
    static std::vector<int> ItemUseTimes;  // uses per ItemType in this level
    static bool IsJumpLevel;               // skipped by a rewarded video
    static int NewChallengeLevel;          // challenge unlocked by the last win; 0 none
    static float FirstMoveStartTime;

    // The per-level values to their start; called at every board set-up.
    static void Reset();
};

}  // namespace Morvane
