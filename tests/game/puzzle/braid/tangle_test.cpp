// The physics against the braid model on the puzzle board: random tangles at full speed and under
// wild dragging, at the frame rates players have. Wider sweeps: tools/ropes (dunmarrow-rope-sweep).
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "tools/ropes/tangle_rig.h"

namespace Morvane {
namespace {

// Moves per Tangles case; the braid is compared after each one, so a mismatch is reported at the
// move that caused it.
constexpr int kMoves = 20;

// One parameter set of the Tangles test. The pegs must outnumber the ropes, or RandomMove finds no
// free peg to go to.
struct TangleCase {
    bool longRopes;
    float fps;
    bool wild;
    int pegs;
    unsigned seed;
};

// Test names may hold only letters, digits and underscores, so fps is cast to int: to_string of
// the float would add a decimal point. The case {true, 20, false, 5, 5} becomes
// LongFullSpeed20Fps5Pegs5. The seed at the end differs in every case and keeps the names unique.
std::string Name(const testing::TestParamInfo<TangleCase>& info) {
    const TangleCase& c = info.param;
    return std::string(c.longRopes ? "Long" : "Normal") + (c.wild ? "Wild" : "FullSpeed") +
           std::to_string(static_cast<int>(c.fps)) + "Fps" + std::to_string(c.pegs) + "Pegs" +
           std::to_string(c.seed);
}

// Reads neither the seed nor the wild flag of the case. The generator comes in by reference, so
// the moves drawn later continue the same sequence and one seed fixes the whole run.
TangleRigSettings Settings(const TangleCase& c, std::mt19937& random) {
    TangleRigSettings settings;
    settings.longRopes = c.longRopes;
    settings.fps = c.fps;
    settings.pegCount = c.pegs;
    // Rope ends start in the order of their posts, on random pegs.
    std::vector<int> pegs(c.pegs);
    for (int p = 0; p < c.pegs; ++p) pegs[p] = p;
    std::shuffle(pegs.begin(), pegs.end(), random);
    // With four ropes, for example, a shuffle of 3 0 4 1 2 keeps 3 0 4 1, which sorts to 0 1 3 4
    // and leaves peg 2 free.
    settings.startPegs.assign(pegs.begin(), pegs.begin() + TangleRig::kRopes);
    std::sort(settings.startPegs.begin(), settings.startPegs.end());
    return settings;
}

// A random legal move of the board: an occupied peg, and a free one.
std::pair<int, int> RandomMove(const BraidBoard& board, std::mt19937& random) {
    std::vector<int> taken, free;
    // RopeOnPeg gives -1 for an empty peg, so rope 0 still counts as an occupant.
    for (int p = 0; p < board.pegCount(); ++p) (board.RopeOnPeg(p) >= 0 ? taken : free).push_back(p);
    // Both lists must be non-empty, since a remainder by zero is undefined. The braces evaluate
    // left to right, which keeps the two draws in a fixed order.
    return {taken[random() % taken.size()], free[random() % free.size()]};
}

class Tangles : public testing::TestWithParam<TangleCase> {};

TEST_P(Tangles, ParticlesTieTheBraidTheMovesMadeAndFreeRopesGoAtOnce) {
    const TangleCase& c = GetParam();
    std::mt19937 random(c.seed);
    TangleRig rig(Settings(c, random));
    rig.Settle(1);
    for (int m = 0; m < kMoves; ++m) {
        const auto [from, to] = RandomMove(rig.model(), random);
        if (c.wild) {
            std::uniform_real_distribution<float> length(0.3f, 2.0f);
            // A wild drag is given no target peg, so the drawn one goes unused; where the rope end
            // came down is read from the landing below.
            rig.WildDrag(from, length(random), random);
        } else {
            rig.Move(from, to);
        }
        const TangleLanding& landing = rig.lastLanding();
        // A fatal check: once particles and model disagree, the later moves would compare two
        // different tangles.
        ASSERT_TRUE(landing.braidAgrees)
            << "move " << m << " (" << landing.from << " -> " << landing.to << "), model "
            << rig.model().braid().ToString() << ", read " << rig.Read().Reduced().ToString();
        // The judge at 0 s frees what the model frees, and nothing more.
        EXPECT_EQ(landing.judgeFree, landing.modelFree) << "move " << m;
    }
    // After a further settling time the ropes must still read as the same braid, so a crossing
    // lost after the last landing shows up here.
    rig.Settle(1);
    EXPECT_TRUE(rig.Read().SameAs(rig.model().braid()));
}

INSTANTIATE_TEST_SUITE_P(Board, Tangles,
                         testing::Values(TangleCase{false, 90, false, 5, 1},
                                         TangleCase{false, 90, false, 6, 2},
                                         TangleCase{true, 90, false, 5, 3}, TangleCase{true, 90, false, 6, 4},
                                         TangleCase{true, 20, false, 5, 5}, TangleCase{false, 30, true, 5, 6},
                                         TangleCase{true, 60, true, 5, 7}, TangleCase{false, 144, true, 6, 8},
                                         TangleCase{true, 144, false, 5, 9},
                                         TangleCase{true, 20, true, 6, 10}),
                         Name);

class Play : public testing::TestWithParam<bool> {};

TEST_P(Play, ReleasedRopesShrinkAwayWithoutDisturbingTheRest) {
    std::mt19937 random(GetParam() ? 11 : 12);
    // The seed field is 0 because Settings ignores it; the generator above decides the layout and
    // the moves.
    TangleRig rig(Settings({GetParam(), 90, false, 5, 0}, random));
    rig.Settle(1);
    int released = 0;
    // Stops early once every rope is released, because RandomMove would then have no occupied peg
    // to draw from.
    for (int m = 0; m < 60 && !rig.model().AllReleased(); ++m) {
        const auto [from, to] = RandomMove(rig.model(), random);
        rig.Move(from, to);
        // Held as a copy, because its size is still needed after Release has acted on the rig.
        const std::vector<int> free = rig.lastLanding().judgeFree;
        ASSERT_EQ(free, rig.lastLanding().modelFree) << "move " << m;
        if (free.empty()) continue;
        rig.Release(free);
        released += static_cast<int>(free.size());
        // The model drops the released ropes too, so both sides describe only the ropes that
        // remain.
        ASSERT_TRUE(rig.Read().SameAs(rig.model().braid())) << "after releasing at move " << m;
    }
    // Guards against a run in which hardly any rope came free and the checks above had little to
    // test.
    EXPECT_GE(released, 2);
}

INSTANTIATE_TEST_SUITE_P(Ropes, Play, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& ropes) {
                             return ropes.param ? "Long" : "Normal";
                         });

TEST(Rest, RopesAtRestHoldStillAndSleep) {
    std::mt19937 random(3);
    TangleRig rig(Settings({true, 90, false, 5, 0}, random));
    rig.Move(0, 4);
    rig.Settle(2);
    for (int r = 0; r < TangleRig::kRopes; ++r) EXPECT_TRUE(rig.solver().IsSleeping(rig.rope(r))) << r;
    std::vector<glm::vec3> before;
    for (int r = 0; r < TangleRig::kRopes; ++r) {
        const auto p = rig.solver().Positions(rig.rope(r));
        before.insert(before.end(), p.begin(), p.end());
    }
    rig.Settle(1);
    std::vector<glm::vec3> after;
    for (int r = 0; r < TangleRig::kRopes; ++r) {
        const auto p = rig.solver().Positions(rig.rope(r));
        after.insert(after.end(), p.begin(), p.end());
    }
    // Exact comparison without a tolerance: a sleeping rope must not drift at all during the extra
    // settling.
    EXPECT_EQ(before, after);
    EXPECT_EQ(rig.solver().awakeRopes(), 0);
}

}  // namespace
}  // namespace Morvane
