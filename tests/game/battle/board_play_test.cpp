// Whole levels played by touches through the playtest driver, on the real assets.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "tools/playtest/driver.h"

namespace {

using Json = nlohmann::json;

struct Play {
    dunmarrow::playtest::Driver driver{dunmarrow::playtest::Options{}};
    Json Do(const std::string& line) {
        Json reply = Json::parse(driver.Execute(line));
        EXPECT_TRUE(reply["ok"].get<bool>()) << line << ": " << reply.dump();
        return reply;
    }
};

// Level 7 is tied by two moves and allows exactly two steps; level 1 by one, with one to spare.
TEST(BoardPlay, WinsOnTheLastStepAndLoses) {
    struct Case {
        const char* name;
        int level;
        std::vector<std::string> moves;
        const char* battle;
        int levelNow, stars;  // a win raises the reached level past the level won
    };
    const Case cases[] = {
        {"last step wins", 7, {"drag 0 3", "drag 4 0"}, "Over", 8, 1},
        {"steps run out", 7, {"drag 1 3", "drag 2 1"}, "Over", 1, 0},
        {"one move frees all", 1, {"drag 4 0"}, "Over", 2, 3},
    };
    for (const Case& c : cases) {
        Play play;
        play.Do("level " + std::to_string(c.level) + " 0");
        for (const auto& move : c.moves) play.Do(move);
        play.Do("wait 2.5");
        const Json state = play.Do("state");
        EXPECT_EQ(state["battle"], c.battle) << c.name;
        EXPECT_EQ(state["levelNow"], c.levelNow) << c.name;
        EXPECT_EQ(state["stars"], c.stars) << c.name;
        EXPECT_EQ(state["stepLeft"], 2 - static_cast<int>(c.moves.size())) << c.name;
    }
}

TEST(BoardPlay, TapTapMovesARopeEndAndNoPegHoldsTwo) {
    Play play;
    play.Do("level 1 0");
    Json state = play.Do("state");
    const auto at = [&](int peg) {
        const Json& s = state["pegs"][peg]["screen"];
        return std::to_string(s[0].get<int>()) + " " + std::to_string(s[1].get<int>());
    };
    // Lift the rope end of peg 1, ask for peg 0 twice during the rise, and tap peg 1 during the fall.
    play.Do("press " + at(1));
    play.Do("release");
    play.Do("press " + at(0));
    play.Do("release");
    play.Do("press " + at(0));
    play.Do("release");
    play.Do("wait 0.35");
    play.Do("press " + at(1));
    play.Do("release");
    play.Do("wait 1");
    state = play.Do("state");
    int held = 0;
    for (const Json& peg : state["pegs"]) held += peg["post"].is_null() ? 0 : 1;
    EXPECT_EQ(held, 4);
    EXPECT_EQ(state["pegs"][0]["post"], 2);
    EXPECT_TRUE(state["pegs"][1]["post"].is_null());
    EXPECT_EQ(state["stepLeft"], 1);
}

TEST(BoardPlay, ALevelWithoutDataLeavesTheGameAsItWas) {
    Play play;
    play.Do("level 1 0");
    const Json reply = Json::parse(play.driver.Execute("level 99 0"));
    EXPECT_FALSE(reply["ok"].get<bool>());
    const Json state = play.Do("state");
    EXPECT_EQ(state["level"], 1);
    EXPECT_EQ(state["battle"], "Playing");
}

}  // namespace
