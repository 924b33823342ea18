// Every shipped level and challenge played in the real game by touches: once its board stands, the
// ropes hang in the tangle its stored moves make (the braid read from the simulated particles), and
// the shortest solution on the braid model, dragged peg to peg, wins it within its limit; a normal
// level so won earns three stars.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <span>
#include <string>
#include <vector>

#include "engine/scene/engine.h"
#include "game/data/game_config_mgr.h"
#include "game/data/level_data.h"
#include "game/puzzle/battle_mgr.h"
#include "game/puzzle/braid/braid_board.h"
#include "game/puzzle/braid/braid_reader.h"
#include "tools/levels/level_search.h"
#include "tools/playtest/driver.h"

namespace {

using Json = nlohmann::json;
using Morvane::BraidBoard;
using Morvane::LevelData;

constexpr int kPegs = 5;
constexpr int kSearchLimit = 20;       // moves; above every shipped level's step limit
constexpr double kJudgeSeconds = 2.5;  // the judge frees the last ropes and the level ends
constexpr int kLevelsPerShard = 15;    // levels one test plays (the shards run side by side)
constexpr int kStartPolls = 12;        // half seconds a level may take to start (a count-down)

struct Shard {
    int mode;   // LevelData::kNormalMode or kChallengeMode
    int first;  // level ids first .. first + kLevelsPerShard - 1, those that exist
};

// The board the level's untied layout and stored moves make.
BraidBoard Tied(const LevelData& level) {
    std::vector<int> posts, pegs;
    for (int r = 0; r < level.GetRopeCount(); ++r) {
        posts.push_back(level.starts[r] - 1);
        pegs.push_back(level.ends[r] - 1);
    }
    BraidBoard board(kPegs, posts, pegs);
    for (const auto& [from, to] : level.GetSteps()) board.Move(from, to);
    return board;
}

class LevelsPlay : public ::testing::TestWithParam<Shard> {
protected:
    dunmarrow::playtest::Driver driver{dunmarrow::playtest::Options{}};

    Json Do(const std::string& line) {
        Json reply = Json::parse(driver.Execute(line));
        EXPECT_TRUE(reply["ok"].get<bool>()) << line << ": " << reply.dump();
        return reply;
    }

    // The braid the game's ropes hang in now, read from their particles.
    static Morvane::Braid BoardBraid() {
        const Morvane::BattleMgr* board = marrow::Engine::Current().FindFirst<Morvane::BattleMgr>();
        std::vector<std::span<const glm::vec3>> lines;
        if (board == nullptr) return {};
        for (const auto& rope : board->ropes) {
            if (rope) lines.push_back(rope->Positions());
        }
        return Morvane::ReadBraid(lines);
    }
};

TEST_P(LevelsPlay, EachStandsTiedAndIsWonByItsShortestSolution) {
    const Shard shard = GetParam();
    Do("wait 4");  // past the splash, so each level opens its battle page as in play
    Morvane::GameConfigMgr& configs = *Morvane::GameConfigMgr::Instance();
    const int count = shard.mode == LevelData::kNormalMode ? configs.config.LEVEL_COUNT
                                                           : configs.config.LEVEL_COUNT_CHALLENGE;
    for (int id = shard.first; id < shard.first + kLevelsPerShard && id <= count; ++id) {
        SCOPED_TRACE((shard.mode ? "challenge " : "level ") + std::to_string(id));
        Do("level " + std::to_string(id) + " " + std::to_string(shard.mode));
        const LevelData* level = configs.GetLevelData(id, shard.mode);
        ASSERT_NE(level, nullptr);
        const BraidBoard tied = Tied(*level);
        EXPECT_TRUE(BoardBraid().SameAs(tied.braid())) << tied.braid().ToString();

        std::vector<Morvane::Move> solution;
        ASSERT_GT(Morvane::ShortestSolution(tied, kSearchLimit, &solution), 0);
        // A timed challenge waits for the tap that starts its clock.
        if (level->maxTime > 0) Do("tap btnCd");
        for (int i = 0; i < kStartPolls && Do("state")["battle"] != "Playing"; ++i) Do("wait 0.5");
        for (const auto& [from, to] : solution) Do("drag " + std::to_string(from) + " " + std::to_string(to));
        Do("wait " + std::to_string(kJudgeSeconds));
        const Json state = Do("state");
        EXPECT_EQ(state["battle"], "Over");
        if (shard.mode == LevelData::kNormalMode) {
            EXPECT_EQ(state["stars"], 3);
        } else if (level->maxTime > 0) {
            EXPECT_GT(state["timeLeft"].get<double>(), 0);
        } else {
            EXPECT_GE(state["stepLeft"].get<int>(), 0);
        }
    }
}

std::vector<Shard> AllShards() {
    constexpr int kLevels = 150, kChallenges = 15;
    std::vector<Shard> shards;
    for (int first = 1; first <= kLevels; first += kLevelsPerShard)
        shards.push_back({LevelData::kNormalMode, first});
    for (int first = 1; first <= kChallenges; first += kLevelsPerShard)
        shards.push_back({LevelData::kChallengeMode, first});
    return shards;
}

INSTANTIATE_TEST_SUITE_P(Shipped, LevelsPlay, ::testing::ValuesIn(AllShards()),
                         [](const ::testing::TestParamInfo<Shard>& shard) {
                             return std::string(shard.param.mode ? "challenges" : "levels") +
                                    std::to_string(shard.param.first);
                         });

}  // namespace
