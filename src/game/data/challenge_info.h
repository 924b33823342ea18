// One challenge level's entry in the record. Its state moves 0 -> 1 (unlocked), 1 -> 2 (played and
// lost), and from any state to 3 (won), which is final.
#pragma once

namespace Morvane {

class ChallengeInfo {
public:
    static constexpr int kLocked = 0;
    static constexpr int kUnlocked = 1;
    static constexpr int kLost = 2;
    static constexpr int kWon = 3;
    // Challenge n unlocks once the player is past level n x kUnlockLevelsPerId.
    static constexpr int kUnlockLevelsPerId = 10;

    int id = 1;
    int unlockLevel = kUnlockLevelsPerId;
    int state = kLocked;
    int bestStep = 0;   // steps used in the won step challenge
    int bestTime = 0;   // seconds used in the won timed challenge, rounded up
    int playTimes = 0;  // times the board was set up for it

    // The entry that a read file fills.
    ChallengeInfo() = default;
    explicit ChallengeInfo(int challengeId)
        : id(challengeId), unlockLevel(challengeId * kUnlockLevelsPerId) {}

    // Unlocks a locked entry once level is past unlockLevel; true when it did.
    bool CheckUnlock(int level) {
        if (state != kLocked || level <= unlockLevel) return false;
        state = kUnlocked;
        return true;
    }
    bool IsUnlock() const { return state > kLocked; }
    void SetFinish(bool succ) {
        if (succ) {
            state = kWon;
        } else if (state == kUnlocked) {
            state = kLost;
        }
    }

    friend bool operator==(const ChallengeInfo&, const ChallengeInfo&) = default;
};

}  // namespace Morvane
