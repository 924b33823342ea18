/*
 * Checks two sets of plain rules by direct calls, with no game started: what a challenge offers
 * for its state and play count, and how map slots number levels and cups.
 */
#include <gtest/gtest.h>

#include "game/meta/challenge_offer.h"
#include "game/meta/map/map_slots.h"

namespace Morvane {
namespace {

TEST(ChallengeOfferTest, FollowsStateAndPlayCount) {
    struct Case {
        int state, playTimes;
        ChallengeOffer offer;
    };
    // Play count matters only for unlocked and lost challenges: none gives Free, one Gold, two or
    // more Video. Locked stays None and won stays Free at the counts tried.
    const Case cases[] = {
        {ChallengeInfo::kLocked, 0, ChallengeOffer::None},
        {ChallengeInfo::kLocked, 3, ChallengeOffer::None},
        {ChallengeInfo::kWon, 0, ChallengeOffer::Free},
        {ChallengeInfo::kWon, 5, ChallengeOffer::Free},
        {ChallengeInfo::kUnlocked, 0, ChallengeOffer::Free},
        {ChallengeInfo::kLost, 0, ChallengeOffer::Free},
        {ChallengeInfo::kLost, 1, ChallengeOffer::Gold},
        {ChallengeInfo::kLost, 2, ChallengeOffer::Video},
        {ChallengeInfo::kLost, 7, ChallengeOffer::Video},
        // Started and left without a result: offered as a lost one with the same play count.
        {ChallengeInfo::kUnlocked, 1, ChallengeOffer::Gold},
        {ChallengeInfo::kUnlocked, 2, ChallengeOffer::Video},
    };
    for (const Case& c : cases) {
        ChallengeInfo info(1);
        info.state = c.state;
        info.playTimes = c.playTimes;
        EXPECT_EQ(GetChallengeOffer(info), c.offer) << "state " << c.state << ", plays " << c.playTimes;
    }
}

TEST(MapSlotsTest, NewestSlotAndSlotKinds) {
    struct Case {
        int levelNow, newChallenge, lastSlot;
    };
    // A cup follows every ten levels, so level 25 lies past two cups, at slot 27. A nonzero
    // newChallenge stops at its cup instead: 2 gives slot 22, though level 21 itself sits at 23.
    const Case cases[] = {{1, 0, 1},   {2, 0, 2},   {10, 0, 10}, {11, 1, 11},
                          {11, 0, 12}, {25, 0, 27}, {21, 2, 22}};
    for (const Case& c : cases) {
        EXPECT_EQ(MapSlots::LastSlot(c.levelNow, c.newChallenge), c.lastSlot) << "level " << c.levelNow;
    }
    EXPECT_TRUE(MapSlots::IsCup(11));
    EXPECT_EQ(MapSlots::CupOf(22), 2);
    EXPECT_EQ(MapSlots::LevelOf(12), 11);
    // Going to a slot and back must return the same level without landing on a cup, including
    // across each cup: 10 stays 10, 11 becomes 12.
    for (int level = 1; level < 200; ++level) {
        const int slot = MapSlots::SlotOfLevel(level);
        EXPECT_FALSE(MapSlots::IsCup(slot));
        EXPECT_EQ(MapSlots::LevelOf(slot), level);
    }
}

}  // namespace
}  // namespace Morvane
