/*
 * Holds the shared level values and two ways back to a start: Reset for a new board, and
 * ResetToProcessStart for a new game in the same process. The second runs the first, then corrects
 * what differs. A new per-level value needs a line in Reset; one that Reset keeps, or sets to
 * something other than its first value, needs a line in ResetToProcessStart.
 */
#include "game/data/black_board.h"

#include "game/core/statics.h"
#include "game/data/item_type.h"

namespace Morvane {

bool BlackBoard::LogoOver = false;
float BlackBoard::LoadSceneProgress = 0;
bool BlackBoard::IsAutoLevel = false;
bool BlackBoard::IsAutoTouch = false;
bool BlackBoard::IsGenLevel = false;
bool BlackBoard::IsUndoing = false;
bool BlackBoard::IsNewBluePrint = false;
bool BlackBoard::ChallengeFirstWin = false;
BattleState BlackBoard::BattleStateNow = BattleState::Init;
std::int64_t BlackBoard::GoldInLevel = 0;
std::int64_t BlackBoard::GoldOffLine = 0;
int BlackBoard::GiftBoxInLevel = 0;
int BlackBoard::RopeAttribGroup = 0;
int BlackBoard::MaxStep = 0;
float BlackBoard::MaxTime = 0;
int BlackBoard::StepLeft = 0;
float BlackBoard::TimeLeft = 0;
int BlackBoard::AddStepTimes = 0;
int BlackBoard::ChallengeCost = 0;
int BlackBoard::ChallengeReward = 0;
int BlackBoard::MaxStarLeftStep = 0;
int BlackBoard::RopeCountInit = 0;
int BlackBoard::RopeCountLeft = 0;
int BlackBoard::SettleStars = 0;
int BlackBoard::SettleStarsNewAdd = 0;
bool BlackBoard::CanAddPed = false;
bool BlackBoard::CanUndo = false;
std::vector<int> BlackBoard::ItemUseTimes;
bool BlackBoard::IsJumpLevel = false;
int BlackBoard::NewChallengeLevel = 0;
float BlackBoard::FirstMoveStartTime = 0;

namespace {

// A new game in the same process starts from the process's first values.
void ResetToProcessStart() {
    // Has to come first: Reset sets CanAddPed to true and fills ItemUseTimes, and the lines below
    // put back the false and the empty list of a fresh process.
    BlackBoard::Reset();
    BlackBoard::LogoOver = false;
    BlackBoard::LoadSceneProgress = 0;
    BlackBoard::GoldOffLine = 0;
    BlackBoard::NewChallengeLevel = 0;
    BlackBoard::CanAddPed = false;
    BlackBoard::ItemUseTimes.clear();
}

// The lambda runs during static initialisation for its side effect, the registration; the bool
// only gives it something to initialise.
const bool g_registered = [] {
    GameStatics::AtReset(ResetToProcessStart);
    return true;
}();

}  // namespace

void BlackBoard::Reset() {
    (void)g_registered;
    IsAutoLevel = false;
    IsAutoTouch = false;
    IsGenLevel = false;
    IsUndoing = false;
    IsNewBluePrint = false;
    ChallengeFirstWin = false;
    BattleStateNow = BattleState::Init;
    GoldInLevel = 0;
    GiftBoxInLevel = 0;
    RopeAttribGroup = 0;
    MaxStep = 0;
    MaxTime = 0;
    StepLeft = 0;
    TimeLeft = 0;
    AddStepTimes = 0;
    ChallengeCost = 0;
    ChallengeReward = 0;
    MaxStarLeftStep = 0;
    RopeCountInit = 0;
    RopeCountLeft = 0;
    SettleStars = 0;
    SettleStarsNewAdd = 0;
    CanAddPed = true;
    CanUndo = false;
    // One zero per item type, whatever size or counts the last level left behind.
    ItemUseTimes.assign(kItemTypeCount, 0);
    IsJumpLevel = false;
    FirstMoveStartTime = 0;
}

}  // namespace Morvane
