// Whole levels played by touches through the playtest driver, on the real assets.
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/render/camera.h"
#include "game/core/game_event.h"
#include "game/core/messenger.h"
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

// Level 1: two ropes, won by one move (peg 2 to peg 4) within five steps, three stars with four
// steps left. Moving the rope end of peg 2 to peg 1 and back changes nothing.
TEST(BoardPlay, WinsWithStarsByStepsLeftAndLosesWhenTheyRunOut) {
    constexpr int kMaxStep = 5;
    struct Case {
        const char* name;
        std::vector<std::string> moves;
        const char* battle;
        int levelNow, stars;  // a win raises the reached level past the level won
    };
    const Case cases[] = {
        {"the shortest way, three stars", {"drag 2 4"}, "Over", 2, 3},
        {"a longer way, two stars", {"drag 2 1", "drag 1 2", "drag 2 4"}, "Over", 2, 2},
        {"steps run out", {"drag 2 1", "drag 1 2", "drag 2 1", "drag 1 2", "drag 2 1"}, "Over", 1, 0},
    };
    for (const Case& c : cases) {
        Play play;
        play.Do("level 1 0");
        for (const auto& move : c.moves) play.Do(move);
        play.Do("wait 2.5");
        const Json state = play.Do("state");
        EXPECT_EQ(state["battle"], c.battle) << c.name;
        EXPECT_EQ(state["levelNow"], c.levelNow) << c.name;
        EXPECT_EQ(state["stars"], c.stars) << c.name;
        EXPECT_EQ(state["stepLeft"], kMaxStep - static_cast<int>(c.moves.size())) << c.name;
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
    // Lift the rope end of peg 2, ask for peg 1 twice during the rise, and tap peg 2 during the fall.
    play.Do("press " + at(2));
    play.Do("release");
    play.Do("press " + at(1));
    play.Do("release");
    play.Do("press " + at(1));
    play.Do("release");
    play.Do("wait 0.35");
    play.Do("press " + at(2));
    play.Do("release");
    play.Do("wait 1");
    state = play.Do("state");
    int held = 0;
    for (const Json& peg : state["pegs"]) held += peg["post"].is_null() ? 0 : 1;
    EXPECT_EQ(held, 2);
    EXPECT_EQ(state["pegs"][1]["post"], 3);
    EXPECT_TRUE(state["pegs"][2]["post"].is_null());
    EXPECT_EQ(state["stepLeft"], 4);
}

// Normal levels past the list replay drawn ones; challenges stop at 15.
TEST(BoardPlay, ALevelWithoutDataLeavesTheGameAsItWas) {
    Play play;
    play.Do("level 1 0");
    const Json reply = Json::parse(play.driver.Execute("level 16 1"));
    EXPECT_FALSE(reply["ok"].get<bool>());
    const Json state = play.Do("state");
    EXPECT_EQ(state["level"], 1);
    EXPECT_EQ(state["battle"], "Playing");
}

}  // namespace

namespace {

// The items as the item bar asks for them (a rewarded video's gift, so nothing need be owned).
void UseItem(int item) {
    Messenger::Broadcast(Morvane::GameEvent::USE_ITEM, item, true);
}

TEST(BoardPlay, UndoTakesTheLastMoveBack) {
    Play play;
    play.Do("level 1 0");
    play.Do("drag 2 1");
    UseItem(2);
    play.Do("wait 1.5");
    const Json state = play.Do("state");
    EXPECT_EQ(state["pegs"][2]["post"], 3);
    EXPECT_TRUE(state["pegs"][1]["post"].is_null());
    EXPECT_EQ(state["stepLeft"], 5);
}

// Level 10: four ropes; its pegs 0 to 3 hold the rope ends of posts 3, 4, 2 and 1, within seven
// steps.
TEST(BoardPlay, TheExtraPegShowsTheSixthPeg) {
    Play play;
    play.Do("level 10 0");
    UseItem(1);
    play.Do("wait 1");
    Json state = play.Do("state");
    EXPECT_FALSE(state["pegs"][5]["hidden"].get<bool>());
    // The rope end of peg 3 can now go to peg 5, past the old end of the row.
    play.Do("drag 3 5");
    state = play.Do("state");
    EXPECT_EQ(state["pegs"][5]["post"], 1);
}

TEST(BoardPlay, ScissorsCutTheRopePressed) {
    Play play;
    play.Do("level 10 0");
    UseItem(0);
    play.Do("wait 0.1");
    EXPECT_EQ(play.Do("state")["battle"], "UsingItem");
    // Press on the middle of rope 1 (post 2, its end on peg 2) as the camera shows it.
    const Json state = play.Do("state");
    const Json& p = state["ropes"][1]["points"][12];
    const glm::vec3 screen =
        marrow::Camera::main()->WorldToScreenPoint({p[0].get<float>(), p[1].get<float>(), p[2].get<float>()});
    const int height = 1280;
    play.Do("press " + std::to_string(std::lround(screen.x)) + " " +
            std::to_string(std::lround(height - screen.y)));
    play.Do("release");
    play.Do("wait 1");
    const Json after = play.Do("state");
    EXPECT_EQ(after["battle"], "Playing");
    EXPECT_NE(after["ropes"][1]["state"], "Inited");
    EXPECT_TRUE(after["pegs"][2]["post"].is_null());
    EXPECT_EQ(after["stepLeft"], 7);
}

}  // namespace
