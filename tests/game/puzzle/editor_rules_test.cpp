// The editor's rules that need no board: its texts, number parsing, the generator's pegs and the
// untied layouts.
#include "game/puzzle/editor_rules.h"

#include <gtest/gtest.h>

#include <set>

#include "game/core/core_fixture.h"
#include "game/data/game_config_mgr.h"
#include "game/data/level_data.h"

namespace Morvane {
namespace {

TEST(EditorRules, RopeLayoutTextHasNoBreakAtTheEnd) {
    struct Case {
        std::vector<int> starts, ends;
        const char* text;
    };
    // Posts and pegs are printed as stored, already counted from one, and the break stands only
    // between ropes.
    const Case cases[] = {
        {{1, 2}, {2, 3}, "c1-p2<br>c2-p3"},
        {{3}, {5}, "c3-p5"},
        {{}, {}, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(RopeLayoutText(c.starts, c.ends), c.text);
}

// Moves hold pegs counted from 0, so {4, 0} reads "p5->p1". Unlike the layout text, every move
// ends in a break, the last one included.
TEST(EditorRules, MoveLogCountsPegsFromOne) {
    EXPECT_EQ(MoveLogText({{4, 0}, {2, 4}}), "p5->p1<br>p3->p5<br>");
    EXPECT_EQ(MoveLogText({}), "");
}

TEST(EditorRules, MovesAreCountedByTheirArrows) {
    // The last three texts show that only the pair "->" counts: a stray dash or bracket adds
    // nothing, and neither peg names nor breaks are needed.
    const std::pair<const char*, int> cases[] = {
        {"", 0}, {"p1->p2<br>", 1}, {"p1->p2<br>p5->p3<br>", 2}, {"-->", 1}, {"->->", 2}, {"->>", 1},
    };
    for (const auto& [text, moves] : cases) EXPECT_EQ(CountLoggedMoves(text), moves) << text;
}

TEST(EditorRules, OnlyAWholeNumberParses) {
    // A sign may lead, but the whole text must be used up, and a number too large for an int gives
    // no value instead of a wrapped one.
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"12", 12},
        {"-3", -3},
        {"+4", 4},
        {"0", 0},
        {"", std::nullopt},
        {"x", std::nullopt},
        {"1x", std::nullopt},
        {" 1", std::nullopt},
        {"2.5", std::nullopt},
        {"99999999999", std::nullopt},
        {"+", std::nullopt},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(ParseWholeNumber(text), value) << '"' << text << '"';
}

TEST(EditorRules, GeneratedMovesNeverStartWhereTheLastEnded) {
    struct Case {
        std::vector<bool> occupied;
        int lastTarget;
        std::vector<int> origins, targets;
    };
    // Origins are the occupied pegs without lastTarget, targets the empty ones, both rising. With
    // pegs 0, 1 and 3 occupied, -1 excludes nothing, while 3 leaves {0, 1}.
    const Case cases[] = {
        {{true, true, false, true, false}, -1, {0, 1, 3}, {2, 4}},
        {{true, true, false, true, false}, 3, {0, 1}, {2, 4}},
        {{true, true, true, true, true}, 0, {1, 2, 3, 4}, {}},
        {{true, false, false, false, false}, 0, {}, {1, 2, 3, 4}},
    };
    for (const Case& c : cases) {
        const GenCandidates got = GenMoveCandidates(c.occupied, c.lastTarget);
        EXPECT_EQ(got.origins, c.origins) << c.lastTarget;
        EXPECT_EQ(got.targets, c.targets) << c.lastTarget;
    }
}

using EditorLayout = testing::CoreFixture;

TEST_F(EditorLayout, UntiedLayoutsKeepTheEndsInTheOrderOfTheStarts) {
    for (int count = 2; count <= 4; ++count) {
        std::set<std::vector<int>> seen;
        for (int draw = 0; draw < 300; ++draw) {
            LevelData data;
            // Filled with other values first, so that the check for {1, 2, 3, 4} below proves the
            // generator overwrites them.
            data.SetMaterialIndexs({4, 4, 4, 4});
            GameConfigMgr::GenStartsEnds(count, data);
            const std::vector<int> starts = data.GetStarts(), ends = data.GetEnds();
            // These sizes are asserted, not expected, because the loop below indexes both lists
            // with one counter.
            ASSERT_EQ(starts.size(), static_cast<std::size_t>(count));
            ASSERT_EQ(ends.size(), static_cast<std::size_t>(count));
            for (std::size_t i = 0; i < starts.size(); ++i) {
                EXPECT_GE(starts[i], 1);
                EXPECT_LE(starts[i], 4);
                EXPECT_GE(ends[i], 1);
                EXPECT_LE(ends[i], 5);  // the five pegs shown
                // Strictly rising lists also rule out two ropes sharing a post or a peg.
                if (i > 0) {
                    EXPECT_LT(starts[i - 1], starts[i]);
                    EXPECT_LT(ends[i - 1], ends[i]);
                }
            }
            EXPECT_EQ(data.GetMaterialIndexs(), (std::vector<int>{1, 2, 3, 4}));
            // Starts followed by ends form one key; both have count entries in this round, so
            // different layouts cannot give the same key.
            std::vector<int> both = starts;
            both.insert(both.end(), ends.begin(), ends.end());
            seen.insert(both);
        }
        // Every layout the rules allow turns up: 2 for four ropes, 2 x 3 for three, 10 for two.
        const std::size_t kinds[] = {0, 0, 10, 6, 2};
        // The checks above alone would admit five sets of ends for four ropes, one for each peg
        // left empty; expecting 2 pins the stricter rule.
        EXPECT_EQ(seen.size(), kinds[count]) << count;
    }
    // Counts outside 2 to 4 must leave the fresh level without ropes.
    for (int count : {0, 1, 5}) {
        LevelData data;
        GameConfigMgr::GenStartsEnds(count, data);
        EXPECT_EQ(data.GetRopeCount(), 0) << count;
        EXPECT_TRUE(data.GetEnds().empty()) << count;
    }
}

}  // namespace
}  // namespace Morvane
