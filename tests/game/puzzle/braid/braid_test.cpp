#include "game/puzzle/braid/braid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "game/puzzle/braid/braid_board.h"
#include "game/puzzle/braid/braid_reader.h"

namespace Morvane {
namespace {

struct SameCase {
    std::vector<int> a, b;
    bool same;
};

class BraidEquality : public testing::TestWithParam<SameCase> {};

TEST_P(BraidEquality, TellsTanglesApartByTheirBraids) {
    const SameCase& c = GetParam();
    EXPECT_EQ(Braid(4, c.a).SameAs(Braid(4, c.b)), c.same);
    EXPECT_EQ(Braid(4, c.b).SameAs(Braid(4, c.a)), c.same);
}

INSTANTIATE_TEST_SUITE_P(Relations, BraidEquality,
                         testing::Values(SameCase{{1, -1}, {}, true},           // over and back
                                         SameCase{{1, 2, 1}, {2, 1, 2}, true},  // a rope slid past a crossing
                                         SameCase{{1, 3}, {3, 1}, true},        // crossings far apart
                                         SameCase{{1, 2, -1, -2}, {}, false},   // same places, still tied
                                         SameCase{{1}, {-1}, false},            // over is not under
                                         SameCase{{1, 1}, {}, false},           // a full twist
                                         SameCase{
                                             {1, 2, 3, -3, -2, -1}, {}, true},     // there and back over all
                                         SameCase{{2, 1, 2, -1}, {1, 2}, true}));  // 2 1 2 = 1 2 1

TEST(BraidBoard, LiftedRopeEndPassesOverEveryRopeEndBetween) {
    const std::vector<int> posts{0, 1, 2, 3}, pegs{0, 1, 2, 3};
    BraidBoard board(5, posts, pegs);
    ASSERT_TRUE(board.Move(0, 4));  // over ropes 1, 2 and 3
    EXPECT_EQ(board.braid().word(), (std::vector<int>{1, 2, 3}));
    ASSERT_TRUE(board.Move(2, 0));  // rope 2 down the row over rope 1
    EXPECT_EQ(board.braid().word(), (std::vector<int>{1, 2, 3, -1}));
    EXPECT_FALSE(board.Move(1, 0));  // taken
    EXPECT_FALSE(board.Move(2, 3));  // empty
    EXPECT_EQ(board.RopeOnPeg(0), 2);
    EXPECT_EQ(board.PegOfRope(0), 4);
}

struct FreeCase {
    std::vector<std::pair<int, int>> moves;
    std::vector<int> free;
};

class BraidFreedom : public testing::TestWithParam<FreeCase> {};

TEST_P(BraidFreedom, RopeIsFreeWhenNothingHoldsIt) {
    const std::vector<int> posts{0, 1, 2, 3}, pegs{0, 1, 2, 3};
    BraidBoard board(5, posts, pegs);
    for (auto [from, to] : GetParam().moves) ASSERT_TRUE(board.Move(from, to));
    EXPECT_EQ(board.FreeRopes(), GetParam().free);
}

INSTANTIATE_TEST_SUITE_P(
    Moves, BraidFreedom,
    testing::Values(FreeCase{{}, {0, 1, 2, 3}},
                    // Rope 3's end moved one peg on: nothing crossed.
                    FreeCase{{{3, 4}}, {0, 1, 2, 3}},
                    // Rope 0 carried over all the others: it holds every one and they hold it.
                    FreeCase{{{0, 4}}, {}},
                    // ... and carried back over them: all free again.
                    FreeCase{{{0, 4}, {4, 0}}, {0, 1, 2, 3}},
                    // Rope 2 over rope 3 to the last peg, then rope 3 one peg down: still crossed.
                    FreeCase{{{2, 4}, {3, 2}}, {0, 1}},
                    // Rope 1 over two ropes and back, then rope 3 to the free peg: untied.
                    FreeCase{{{1, 4}, {4, 1}, {3, 4}}, {0, 1, 2, 3}}));

TEST(BraidBoard, PairwiseUntwistedRopeHeldByAThirdIsNotFree) {
    // Ropes 0 and 1 twist a full turn, then 1 and 2, then both turns are undone in the same
    // order: no two ropes are twisted about each other, yet the three hold each other.
    Braid tied(3, {1, 1, 2, 2, -1, -1, -2, -2});
    for (auto [a, b] : {std::pair{0, 1}, {1, 2}, {0, 2}}) ASSERT_EQ(tied.PairTwist(a, b), 0);
    ASSERT_FALSE(tied.IsTrivial());
    const std::vector<int> posts{0, 1, 2}, pegs{0, 1, 2};
    BraidBoard board(4, posts, pegs, tied);
    EXPECT_TRUE(board.FreeRopes().empty());
}

TEST(BraidBoard, ReleasedRopeLeavesTheBraid) {
    const std::vector<int> posts{0, 1, 2, 3}, pegs{0, 1, 2, 3};
    BraidBoard board(5, posts, pegs);
    board.Move(0, 4);  // rope 0 over all
    board.Move(3, 0);  // rope 3 over ropes 1 and 2 down to peg 0
    board.Release(0);
    // What is left: rope 3 over ropes 1 and 2, on three strands.
    EXPECT_TRUE(board.braid().SameAs(Braid(3, {-2, -1})));
    EXPECT_EQ(board.RopeOnPeg(4), -1);
    EXPECT_EQ(board.FreeRopes(), (std::vector<int>{}));
    board.Move(0, 4);  // and back over them
    EXPECT_EQ(board.FreeRopes(), (std::vector<int>{1, 2, 3}));
}

// A rope from a post at x -1 to a rope end at x 1.3, in particle order (rope end first), whose
// height rises by `lift` in the middle.
std::vector<glm::vec3> Rope(float postZ, float endZ, float lift) {
    std::vector<glm::vec3> points;
    for (int i = 0; i <= 40; ++i) {
        const float t = static_cast<float>(i) / 40;  // 0 at the rope end
        const float bump = std::exp(-40 * (t - 0.5f) * (t - 0.5f));
        points.emplace_back(1.3f - 2.3f * t, 0.1f + 1.1f * t + lift * bump, endZ + (postZ - endZ) * t);
    }
    return points;
}

struct ReadCase {
    float lift;
    std::vector<int> word;
};

class Reading : public testing::TestWithParam<ReadCase> {};

TEST_P(Reading, HigherRopePassesOverWhereTheyChangePlaces) {
    // Rope 0 hangs from the lower post and ends beyond rope 1: they cross once, in the middle.
    const auto a = Rope(-0.19f, 0.19f, GetParam().lift);
    const auto b = Rope(0.19f, -0.19f, 0);
    const std::vector<std::span<const glm::vec3>> ropes{a, b};
    EXPECT_EQ(ReadBraid(ropes).word(), GetParam().word);
}

INSTANTIATE_TEST_SUITE_P(Crossings, Reading, testing::Values(ReadCase{0.2f, {1}}, ReadCase{-0.2f, {-1}}));

TEST(Reading, RopesSideBySideAreNotTied) {
    const auto a = Rope(-0.19f, -0.38f, 0.3f), b = Rope(0.19f, 0.38f, 0);
    const std::vector<std::span<const glm::vec3>> ropes{a, b};
    EXPECT_TRUE(ReadBraid(ropes).word().empty());
}

}  // namespace
}  // namespace Morvane
