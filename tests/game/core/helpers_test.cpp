// Random draws and the generic helpers.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core_fixture.h"
#include "game/core/generic_extension.h"
#include "game/core/random_util.h"

namespace Morvane::testing {
namespace {

using HelpersTest = CoreFixture;

TEST_F(HelpersTest, RandomIntReachesBothEndsAndNothingOutside) {
    std::set<int> seen;
    // With seven possible values, 2000 draws make it practically impossible to miss one by chance,
    // so a smaller set means that an end is excluded.
    for (int i = 0; i < 2000; ++i) {
        const int value = RandomUtil::RandomInt(10, 16);
        ASSERT_GE(value, 10);
        ASSERT_LE(value, 16);
        seen.insert(value);
    }
    EXPECT_EQ(seen.size(), 7u);
    // Equal bounds are a valid range with a single value.
    for (int i = 0; i < 100; ++i) EXPECT_EQ(RandomUtil::RandomInt(5, 5), 5);
}

TEST_F(HelpersTest, ChancesAndTheNormalDrawStayInRange) {
    for (int i = 0; i < 500; ++i) {
        EXPECT_TRUE(RandomUtil::RandomChance(1));
        // The result must lie within 0 to 1 even though 2.0 is passed as the second argument.
        const float normal = RandomUtil::RandomBoxMuller(0.5f, 2.0f);
        EXPECT_GE(normal, 0);
        EXPECT_LE(normal, 1);
        const float f = RandomUtil::RandomFloat(-2, 3);
        EXPECT_GE(f, -2);
        EXPECT_LE(f, 3);
    }
}

TEST_F(HelpersTest, WeightedDraws) {
    const std::vector<std::pair<std::string, int>> onlyB = {{"A", 0}, {"B", 3}};
    // An entry of weight 0 must never be drawn, even though it stands first in the table.
    for (int i = 0; i < 200; ++i) EXPECT_EQ(RandomUtil::RandomRate(onlyB), "B");

    const std::vector<std::pair<std::string, int>> none = {{"A", 0}, {"B", 0}};
    // With a weight total of 0 nothing can be chosen: the draw returns an empty string and logs a
    // line instead of failing.
    EXPECT_EQ(RandomUtil::RandomRate(none), "");
    EXPECT_EQ(lines.back(), " RandomRate total = 0 !!! ");

    const std::vector<std::pair<int, int>> three = {{1, 1}, {2, 5}, {3, 2}};
    std::vector<int> drawn = RandomUtil::RandomRateMultipleNotRepeat(three, 4);
    ASSERT_EQ(drawn.size(), 4u);
    // The order of the first three is random, so they are compared as a set; a repeated value
    // would make the set too small.
    EXPECT_EQ(std::set<int>(drawn.begin(), drawn.begin() + 3), (std::set<int>{1, 2, 3}));
    EXPECT_EQ(drawn[3], 0);         // every weight drawn: the empty value
    EXPECT_EQ(three[1].second, 5);  // the caller's table is unchanged
    // With repeats allowed, more values can be drawn than the table has entries, here five from
    // three.
    EXPECT_EQ(RandomUtil::RandomRateMultiple(three, 5).size(), 5u);
}

TEST_F(HelpersTest, GenericHelpers) {
    EXPECT_EQ(GenericExtension::Clamp(5, 1, 3), 3);
    EXPECT_EQ(GenericExtension::Clamp(-5, 1, 3), 1);
    EXPECT_EQ(GenericExtension::Clamp(2, 1, 3), 2);
    const std::map<std::string, int> table = {{"a", 1}};
    EXPECT_EQ(GenericExtension::GetValue(table, std::string("a")), 1);
    // A missing key yields the value type's default, 0 for int, and the table is const, so nothing
    // is inserted.
    EXPECT_EQ(GenericExtension::GetValue(table, std::string("b")), 0);

    std::vector<std::vector<int>> nested = {{1, 2}, {3}};
    auto copy = GenericExtension::DeepClone(nested);
    // Writing to an inner vector shows that the clone copies the nested levels and not just the
    // outer one.
    copy[0][0] = 9;
    EXPECT_EQ(nested[0][0], 1);
    EXPECT_TRUE(GenericExtension::IsEquals(nested, std::vector<std::vector<int>>{{1, 2}, {3}}));
}

}  // namespace
}  // namespace Morvane::testing
