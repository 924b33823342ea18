/*
 * Pins the rules for which braided ropes count as free, on straight ropes whose crossings can be
 * worked out by hand. The twist and order checks are tested alone first. GetRopeOkList then gets
 * posts, ends and shapes together and must return the indexes of the free ropes.
 */
#include "game/puzzle/braid/untangle_judge.h"

#include <gtest/gtest.h>

#include <vector>

namespace Morvane {
namespace {

// 25 evenly spaced points from (x0, z0) to (x1, z1), at height y.
std::vector<glm::vec3> Line(glm::vec2 from, glm::vec2 to, float y = 0) {
    std::vector<glm::vec3> points;
    for (int i = 0; i < 25; ++i) {
        // Dividing by 24, not 25, puts the last point exactly on the far end.
        const glm::vec2 p = from + (to - from) * (static_cast<float>(i) / 24);
        points.emplace_back(p.x, y, p.y);
    }
    return points;
}

struct TwistCase {
    glm::vec2 from2, to2;
    bool untwisted;
};

class TwistTest : public testing::TestWithParam<TwistCase> {};

TEST_P(TwistTest, RopeCrossingTheOtherSeenFromAboveIsTwisted) {
    const auto rope1 = Line({0, 0}, {1, 0});
    const auto rope2 = Line(GetParam().from2, GetParam().to2, 5);  // heights do not matter
    EXPECT_EQ(CheckRopeNoTwist(rope1, rope2), GetParam().untwisted);
}

// Rope 1 lies on z = 0, so a case is twisted when rope 2 changes the sign of its z: the last one
// runs from -1 to 0.5 and passes 0 at two thirds.
INSTANTIATE_TEST_SUITE_P(Shapes, TwistTest,
                         testing::Values(TwistCase{{0, 1}, {1, -1}, false},  // crosses past the middle
                                         TwistCase{{0, 1}, {1, 1}, true},    // side by side
                                         TwistCase{{0, -1}, {1, -0.2f}, true},
                                         TwistCase{{0, -1}, {1, 0.5f}, false}));

TEST(TwistTest, FirstFailingSampleLiesJustPastTheMiddle) {
    const auto rope1 = Line({0, 0}, {1, 0});
    const auto rope2 = Line({0, 1}, {1, -1});
    const glm::vec3 p0 = rope1.front(), q0 = rope2.front();
    int first = 0;
    for (int k = 1; k <= kTwistSamples && first == 0; ++k) {
        const float t = static_cast<float>(k) / kTwistSamples;
        const glm::vec3 p = GetPosByRatio(rope1, t), q = GetPosByRatio(rope2, t);
        // For these ropes the product comes to t * t * (2t - 1): negative before the middle, zero
        // at it, positive after.
        if (glm::dot(glm::cross(p0 - q0, q - q0), glm::cross(q - q0, p - q0)) > kTwistTolerance) first = k;
    }
    EXPECT_EQ(first, 13);
    EXPECT_FALSE(CheckRopeNoTwist(rope1, rope2));
}

TEST(OrderTest, RopeEndsMustStandInTheOrderOfTheirPosts) {
    EXPECT_TRUE(RopeEndsInStartOrder(0, 0, 1, 1));
    EXPECT_TRUE(RopeEndsInStartOrder(4, 3, 1, 0));
    // Arguments go post, end, post, end: posts 0 < 1 but ends 1 > 0, so the order is broken.
    EXPECT_FALSE(RopeEndsInStartOrder(0, 1, 1, 0));
    EXPECT_FALSE(RopeEndsInStartOrder(3, 0, 2, 1));
}

TEST(Judge, FreesEveryRopeInOrderAndTheLastAlways) {
    const auto a = Line({1.3f, -0.38f}, {-1, -0.19f});
    const auto b = Line({1.3f, 0.38f}, {-1, 0.19f});
    const auto crossed = Line({1.3f, -0.38f}, {-1, 0.19f});
    const auto other = Line({1.3f, 0.38f}, {-1, -0.19f});
    {
        const std::vector<JudgedRope> ropes{{1, 0, a}, {3, 1, b}};
        EXPECT_EQ(GetRopeOkList(ropes), (std::vector<int>{0, 1}));
    }
    {
        // Ends in the other order than the posts: both held.
        const std::vector<JudgedRope> ropes{{1, 1, crossed}, {3, 0, other}};
        // The shapes cross too: z runs from -0.38 to 0.19 against 0.38 to -0.19.
        EXPECT_TRUE(GetRopeOkList(ropes).empty());
    }
    {
        // The other rope is gone: whatever its shape, the last rope in play is free.
        const std::vector<JudgedRope> ropes{{1, 1, crossed}, {3, 0, other, false}};
        EXPECT_EQ(GetRopeOkList(ropes), (std::vector<int>{0}));
    }
}

}  // namespace
}  // namespace Morvane
