// Every shipped level and challenge, loaded through the game's data code: its stored ropes, rebuilt
// with the rope solver, are tied in the braid its stored moves make; no rope is free at the start;
// and its shortest solution, found on the braid, fits its step limit, stars and time.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "data_fixture.h"
#include "engine/rope/rope_blueprint.h"
#include "engine/rope/rope_solver.h"
#include "game/data/game_config_mgr.h"
#include "game/puzzle/braid/braid_reader.h"
#include "tools/levels/level_search.h"
#include "tools/ropes/tangle_rig.h"

namespace Morvane::testing {
namespace {

// The board counts pegs from 0 to 4, while the layout fields of the level data count from 1 to 5.
constexpr int kPegs = 5;
constexpr float kSettleSeconds = 0.5f;  // the stored ropes must hold their tangle at rest
// The solver advances in steps of this fixed length, so the settling time above takes about 45 of
// them.
constexpr float kFrame = 1.0f / 90;     // s
// 3 shifted left by 20 bits is 3145728 bytes, that is 3 MiB.
constexpr long long kMaxShippedBytes = 3LL << 20;

// Ids start at 1 in both modes, so a level is identified only by id and mode together.
struct Shipped {
    int id;
    int mode;
};

class ShippedLevelsTest : public DataFixture {
protected:
    void SetUp() override {
        DataFixture::SetUp();
        // Runs after the base SetUp, which prepares the data that Init works from; the tests then
        // ask this manager for levels and blueprints.
        GameConfigMgr::Instance()->Init();
    }

    // The board the level's untied layout and stored moves make.
    static BraidBoard Tied(const LevelData& level) {
        std::vector<int> posts, pegs;
        for (int r = 0; r < level.GetRopeCount(); ++r) {
            // Layout numbers start at 1 and board indexes at 0, hence the subtraction. The stored
            // moves below are passed on unchanged.
            posts.push_back(level.starts[r] - 1);
            pegs.push_back(level.ends[r] - 1);
        }
        BraidBoard board(kPegs, posts, pegs);
        // The moves are replayed in stored order, as each acts on the tangle the previous ones
        // left. Move returns false when the board refuses one, which would make the resulting
        // braid meaningless, so that is reported.
        for (const auto& [from, to] : level.GetSteps())
            EXPECT_TRUE(board.Move(from, to)) << from << "->" << to;
        return board;
    }

    // The braid the stored ropes hang in once the solver has let them settle on their pegs.
    static Braid Rebuilt(const LevelData& level, const std::vector<const RopeBlueprint*>& stored) {
        const GameConfig& config = GameConfigMgr::Instance()->config;
        // The rope group chooses stretching and bending together; ropes settled with the other
        // group's values would not be the ones the level is set up for.
        const bool longRopes = level.ropeAttribGroup == LevelData::kLongRopeGroup;
        const marrow::RopeOptions options{
            .stretchingScale =
                longRopes ? config.ROPE_STRETCHING_SCALE_LONG : config.ROPE_STRETCHING_SCALE_NORMAL,
            .maxBending = longRopes ? config.ROPE_MAX_BENDING_LONG : config.ROPE_MAX_BENDING_NORMAL};
        const TangleRigSettings settings;
        // Only its peg and post positions are used. The simulation runs in the separate solver
        // below, made from the same settings so that geometry and physics agree.
        const TangleRig rig(settings);  // for the board's geometry
        marrow::RopeSolver solver(settings.solver);
        std::vector<marrow::RopeId> ropes;
        for (int r = 0; r < level.GetRopeCount(); ++r) {
            // Two types share a name here: the stored blueprint belongs to the game's data, and
            // its root is read into the engine's blueprint, which the solver takes.
            const marrow::RopeBlueprint blueprint = marrow::RopeBlueprint::Read(stored[r]->root());
            marrow::RopeOptions phased = options;
            phased.phase = r + 1;  // the board's phase for rope r
            const marrow::RopeId id = solver.AddRope(blueprint, phased);
            // The ready positions are where the ropes sit after the stored moves. The untied
            // layout in starts and ends would pin a tangled rope to the wrong pegs.
            const glm::vec3 end = rig.PegPosition(level.readyEnds[r] - 1);
            const glm::vec3 post = rig.PostPosition(level.readyStarts[r] - 1);
            // The first particle belongs to the peg and the last to the post. Swapping them would
            // pull each rope across the board and change the tangle.
            solver.AddPin(id, {.particle = 0, .targetPosition = end});
            solver.AddPin(id, {.particle = blueprint.count() - 1, .targetPosition = post});
            // The board's knobs and joints, solid to every rope but their own.
            solver.AddCollider({.radius = settings.knobRadius, .phase = r + 1, .position = end});
            solver.AddCollider({.radius = settings.jointRadius, .phase = r + 1, .position = post});
            ropes.push_back(id);
        }
        // Stepping begins only once all ropes, pins and colliders are in, because the ropes hold
        // each other in place.
        for (float t = 0; t < kSettleSeconds; t += kFrame) solver.Step(kFrame);
        std::vector<std::span<const glm::vec3>> lines;
        lines.reserve(ropes.size());
        // Lines are gathered in rope order. The spans do not own their points, so the braid is
        // read while the solver still exists.
        for (marrow::RopeId id : ropes) lines.push_back(solver.Positions(id));
        return ReadBraid(lines);
    }
};

TEST_F(ShippedLevelsTest, EveryLevelIsTiedAsItsMovesSayAndSolvableWithinItsLimits) {
    GameConfigMgr& configs = *GameConfigMgr::Instance();
    EXPECT_EQ(configs.config.LEVEL_COUNT, 150);
    EXPECT_EQ(configs.config.LEVEL_COUNT_CHALLENGE, 15);
    std::vector<Shipped> all;
    for (int id = 1; id <= configs.config.LEVEL_COUNT; ++id) all.push_back({id, LevelData::kNormalMode});
    for (int id = 1; id <= configs.config.LEVEL_COUNT_CHALLENGE; ++id)
        all.push_back({id, LevelData::kChallengeMode});
    // Shared by both modes, so a challenge may not repeat a level's tangle either.
    std::set<std::string> tangles;
    for (const Shipped& s : all) {
        SCOPED_TRACE((s.mode ? "challenge " : "level ") + std::to_string(s.id));
        const LevelData& level = *configs.GetLevelData(s.id, s.mode);
        const std::vector<const RopeBlueprint*> stored = configs.GetBlueprints(s.id, s.mode);
        // These checks are assertions because Rebuilt reads one blueprint for each rope and
        // dereferences it; carrying on with a short list or a null would crash.
        ASSERT_TRUE(level.isBlueprintsReady);
        ASSERT_EQ(stored.size(), static_cast<std::size_t>(level.GetRopeCount()));
        for (const RopeBlueprint* blueprint : stored) ASSERT_NE(blueprint, nullptr);

        const BraidBoard tied = Tied(level);
        for (int r = 0; r < level.GetRopeCount(); ++r) {
            // A move carries only the peg end of a rope. The ready pegs must therefore match the
            // board after the moves, while the posts stay as in the untied layout.
            EXPECT_EQ(tied.PegOfRope(r), level.readyEnds[r] - 1) << r;
            EXPECT_EQ(level.readyStarts[r], level.starts[r]) << r;
        }
        EXPECT_TRUE(tied.FreeRopes().empty());
        EXPECT_TRUE(Rebuilt(level, stored).SameAs(tied.braid())) << tied.braid().ToString();

        // A level without a step limit still needs a bound for the search, and 20 moves serves as
        // one.
        const int limit = level.maxStep > 0 ? level.maxStep : 20;
        const int shortest = ShortestSolution(tied, limit);
        ASSERT_GT(shortest, 0) << "no solution within " << limit;
        if (s.mode == LevelData::kNormalMode) {
            // Three stars allow the shortest solution plus one spare move once it is longer than
            // 5: 5 moves give 5, 6 give 7. With 6 moves and maxStarLeftStep 4, maxStep must be 11.
            const int starSteps = shortest + (shortest > 5 ? 1 : 0);
            EXPECT_EQ(level.maxStep - level.maxStarLeftStep, starSteps);
            EXPECT_GE(level.maxStarLeftStep, 3);
            EXPECT_LE(level.maxStarLeftStep, 5);
        } else if (level.maxTime > 0) {
            // Timed challenges, which have even ids, allow 4 seconds a move plus 10: a solution of
            // 6 moves gives 34 seconds.
            EXPECT_FLOAT_EQ(level.maxTime, 4.0f * static_cast<float>(shortest) + 10);
            EXPECT_EQ(s.id % 2, 0);
        } else {
            // Challenges limited by steps have odd ids and one spare move: a solution of 6 gives a
            // limit of 7.
            EXPECT_EQ(level.maxStep, shortest + 1);
            EXPECT_EQ(s.id % 2, 1);
        }
        if (s.mode == LevelData::kChallengeMode) {
            EXPECT_GT(level.reward, level.cost);
        }
        // Levels 1 and 2 may share a tangle with others; for the rest, insert reports false when
        // the key is already in the set.
        if (s.mode == LevelData::kChallengeMode || s.id > 2) {
            EXPECT_TRUE(tangles.insert(TangleKey(tied)).second);
        }
    }
}

TEST_F(ShippedLevelsTest, TheTutorialMovesSolveTheFirstTwoLevels) {
    // Each move is a pair of board pegs, from and to, in the same form as the stored steps.
    const struct {
        int level;
        Move move;
    } cases[] = {{1, {2, 4}}, {2, {3, 1}}};
    for (const auto& c : cases) {
        BraidBoard board = Tied(*GameConfigMgr::Instance()->GetLevelData(c.level));
        ASSERT_TRUE(board.Move(c.move.first, c.move.second)) << c.level;
        // Ropes that the move has freed come off in this separate step, so it must run before
        // AllReleased is asked.
        ReleaseFree(board);
        EXPECT_TRUE(board.AllReleased()) << c.level;
    }
}

// Needs no fixture, since it only adds up file sizes on disk, subfolders included.
TEST(ShippedLevelFiles, AreCompact) {
    long long bytes = 0;
    for (const char* folder : {"Levels", "LevelsChallenge"}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(
                 std::filesystem::path(DUNMARROW_DATA_FIXTURES) / folder))
            if (entry.is_regular_file()) bytes += static_cast<long long>(entry.file_size());
    }
    EXPECT_LT(bytes, kMaxShippedBytes);
}

}  // namespace
}  // namespace Morvane::testing
