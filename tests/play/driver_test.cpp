// The driver's refusals: each answers {"ok": false, "error": ...} on one short line, whatever the
// line held, and changes nothing.
#include "tools/playtest/driver.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

namespace dunmarrow::play {
namespace {

using Json = nlohmann::json;

TEST(Driver, ARefusedCommandAnswersBrieflyAndChangesNothing) {
    playtest::Driver driver{playtest::Options{}};
    // Even before the level list has loaded, a challenge that the config does not have runs nothing.
    const Json early = Json::parse(driver.Execute("level 16 1"));
    EXPECT_EQ(early["ok"], false);
    EXPECT_EQ(Json::parse(driver.Execute("state"))["frames"], 0);
    ASSERT_TRUE(Json::parse(driver.Execute("level 1 0"))["ok"].get<bool>());
    driver.Execute("state");  // takes the problems of the start
    const std::string huge(std::size_t{10} * 1024 * 1024, 'x');
    const std::string lines[] = {
        "",
        " \t",
        "nonsense",
        huge,
        "tap " + huge,
        "tap \xC3\x28",
        "type \xFF\xFE",
        "type \xED\xA0\x80",  // a surrogate
        "wait nan",
        "wait inf",
        "wait -1",
        "wait 1e308",
        "wait 23860930",  // 2^31 frames at 90 a second
        "wait 3601",
        "press nan 10",
        "press 1e308 0",
        "move 5 -inf",
        "drag 1.5 2",
        "drag 4294967296 0",
        "level 2147483648 0",
        "level 1.5 0",
        "level 0 0",
        "level 1000001 0",
        "level 1 2",
        "level 16 1",  // one past the challenges
        "shot /dev/full",
        "shot /no/such/folder/shot.png",
    };
    for (const std::string& line : lines) {
        SCOPED_TRACE(line.substr(0, 40));
        const std::string before = driver.Execute("state");
        const std::string reply = driver.Execute(line);
        EXPECT_LT(reply.size(), 200u);
        if (!Json::accept(reply)) {
            ADD_FAILURE() << "no JSON: " << reply.substr(0, 200);
            continue;
        }
        const Json answer = Json::parse(reply);
        EXPECT_EQ(answer["ok"], false);
        EXPECT_TRUE(answer["error"].is_string());
        EXPECT_EQ(answer.size(), 2u);
        EXPECT_EQ(driver.Execute("state"), before) << "the refused line changed the game, or logged";
    }
}

}  // namespace
}  // namespace dunmarrow::play
