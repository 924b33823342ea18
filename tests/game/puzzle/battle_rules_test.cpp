#include "game/puzzle/battle_rules.h"

#include <gtest/gtest.h>

namespace Morvane {
namespace {

TEST(BattleRules, StarsOfAWin) {
    struct Case {
        int stepLeft, maxStarLeftStep;
        bool skipped;
        int stars;
    };
    const Case cases[] = {
        {5, 3, false, 3}, {3, 3, false, 3},  {2, 3, false, 2},
        {0, 3, false, 1}, {-4, 0, false, 1},  // no step limit: steps left count down below zero
        {4, 0, false, 1}, {0, 3, true, 3},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WinStars(c.stepLeft, c.maxStarLeftStep, c.skipped), c.stars)
            << c.stepLeft << " left of a 3-star rule " << c.maxStarLeftStep;
    }
}

TEST(BattleRules, AChallengeKeepsItsBestWin) {
    EXPECT_EQ(BestOf(0, 7), 7);  // the first win
    EXPECT_EQ(BestOf(5, 7), 5);  // a worse win leaves the best
    EXPECT_EQ(BestOf(7, 5), 5);
}

TEST(BattleRules, PegRows) {
    EXPECT_FLOAT_EQ(PegStartZ(0), -0.76f);
    EXPECT_FLOAT_EQ(PegStartZ(5), 1.14f);
    EXPECT_FLOAT_EQ(PegSpreadZ(0), -0.95f);
    EXPECT_FLOAT_EQ(PegSpreadZ(5), 0.95f);
    EXPECT_NEAR(FollowHalfRange(6), 1.33f, 1e-6f);
}

}  // namespace
}  // namespace Morvane
