// A broken install stops the real game at start-up with one message that names the file and the key
// at fault: each case replaces one shipped asset (through the asset override folder) and starts
// the game through the playtest driver, past the moment the levels are loaded.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/scene/engine.h"
#include "engine/scene/json_view.h"
#include "game/puzzle/battle_mgr.h"
#include "game/puzzle/level_rules.h"
#include "support/asset_folder.h"
#include "tools/playtest/driver.h"

namespace {

using Json = nlohmann::ordered_json;

// A wrong path leaves nothing to parse and the library throws, so a mistyped file name in a case
// fails the test instead of passing unnoticed.
Json Shipped(const std::string& path) {
    std::ifstream in(std::filesystem::path(DUNMARROW_SHIPPED_ASSETS) / path);
    return Json::parse(in);
}

// The game's first error at start-up, or "" when it starts.
std::string StartUpError(const marrow::testing::AssetFolder& folder) {
    // An error can arrive in two ways: as an AssetError thrown while the driver is built or runs
    // the command, or as a reply whose "ok" is false. Both end up as the same plain text.
    try {
        dunmarrow::playtest::Options options;
        options.assets = {folder.path()};
        dunmarrow::playtest::Driver driver(options);
        const Json reply = Json::parse(driver.Execute("wait 1"));
        return reply["ok"].get<bool>() ? "" : reply["error"].get<std::string>();
    } catch (const marrow::AssetError& e) {
        return e.what();
    }
}

constexpr const char* kLevel = "Levels/level_config_5.json";  // two ropes, blueprints ready
constexpr const char* kBlueprint = "Levels/Blueprints/level_config_5_blueprint0.json";
constexpr const char* kConfig = "configs/game_config.json";

struct Case {
    const char* name;
    const char* file;                        // the asset replaced
    std::function<std::string(Json&)> edit;  // changes the shipped asset, or returns a text to use
    std::string error;                       // what start-up says; "" when the game starts
};

TEST(BrokenInstall, StopsAtStartUpNamingTheFileAndTheKey) {
    // The paths are copied into strings because the expected messages are built with +, which does
    // not join two C strings.
    const std::string blueprint = kBlueprint;
    const std::string level = kLevel;
    const std::string config = kConfig;
    const Case cases[] = {
        {"the shipped install starts", kLevel, [](Json&) { return std::string(); }, ""},
        // Whatever the JSON library refuses is a broken asset, not an escaping exception.
        {"a number past a double in the config", kConfig, [](Json&) { return R"({"LEVEL_COUNT": 1e400})"; },
         config + ": not valid JSON (a number too large)"},
        {"a number past a double in a table", "tables/reward.json",
         [](Json&) { return R"([{"Index": 1, "Id": "a", "Money": 1e400}])"; },
         "tables/reward.json: not valid JSON (a number too large)"},
        {"a number past a double in a blueprint", kBlueprint,
         [](Json&) { return R"({"pooledParticles": -1e400})"; },
         blueprint + ": not valid JSON (a number too large)"},
        {"a number past a float", kLevel,
         [](Json& j) {
             // 1e39 fits a double but not a float, whose largest value is about 3.4e38. The file
             // therefore parses, and the error comes from reading the key, not from the JSON
             // library.
             j["maxTime"] = 1e39;
             return "";
         },
         level + ": maxTime: number out of range"},
        // A level that no board can be built from.
        {"a ready peg past the board", kLevel,
         [](Json& j) {
             // Pegs in readyEnds count from 1, so the last valid number is the peg count itself,
             // 6.
             j["readyEnds"][0] = 100;
             return "";
         },
         level + ": readyEnds[0]: peg 100 is not on the board (1 to 6)"},
        {"a post past the board", kLevel,
         [](Json& j) {
             j["starts"][1] = 5;
             return "";
         },
         level + ": starts[1]: post 5 is not on the board (1 to 4)"},
        {"two ropes on one peg", kLevel,
         [](Json& j) {
             // Gives the second rope the peg of the first. The message blames the later entry and
             // counts ropes from 0, while the peg number counts from 1.
             j["ends"][1] = j["ends"][0];
             return "";
         },
         level + ": ends[1]: peg 3 already holds rope 0"},
        {"no rope", kLevel,
         [](Json& j) {
             // All four lists are emptied together. Emptying one alone would leave lists of
             // different lengths, which is a different error.
             for (const char* key : {"starts", "ends", "readyStarts", "readyEnds"}) j[key] = Json::array();
             return "";
         },
         level + ": starts: the level has no rope"},
        {"a stored move to a peg past the board", kLevel,
         [](Json& j) {
             // Stored moves count pegs from 0, unlike ends and readyEnds, so the same six pegs are
             // 0 to 5 here. Both lists get one entry, which makes a single complete move.
             j["stepsFrom"] = {1};
             j["stepsTo"] = {9};
             return "";
         },
         level + ": stepsTo[0]: peg 9 is not on the board (0 to 5)"},
        {"a colour past the skins", kLevel,
         [](Json& j) {
             j["materialIndexs"][0] = 5;
             return "";
         },
         level + ": materialIndexs[0]: colour 5 is not on the board (1 to 4)"},
        {"a level in a scene that does not exist", kLevel,
         [](Json& j) {
             j["sceneId"] = "level9";
             return "";
         },
         level + ": sceneId: no scene scenes/level9.json"},
        // Blueprints.
        {"rest lengths of the wrong count", kBlueprint,
         [](Json& j) {
             // A rest length belongs to the gap between two neighbouring particles, so n particles
             // need n - 1 of them. Removing the last one breaks that count and nothing else.
             j["restLengths"].erase(j["restLengths"].size() - 1);
             return "";
         },
         blueprint + ": restLengths: must have one entry fewer than particles"},
        {"a text where a number belongs", kBlueprint,
         [](Json& j) {
             // The expected message gives the whole path down to the single coordinate, with the
             // list indices counted from 0.
             j["particles"][0]["position"][1] = "up";
             return "";
         },
         blueprint + ": particles[0].position[1]: expected a number"},
        {"a position of two numbers", kBlueprint,
         [](Json& j) {
             j["particles"][2]["position"] = {1, 2};
             return "";
         },
         blueprint + ": particles[2].position: expected 3 numbers"},
        {"a pool of a billion particles", kBlueprint,
         [](Json& j) {
             // The value is a valid number, so it is the range check that has to stop it, before a
             // pool of that size is made.
             j["pooledParticles"] = 1e9;
             return "";
         },
         blueprint + ": pooledParticles: must be 0 to 1000"},
        {"one particle", kBlueprint,
         [](Json& j) {
             // One particle with no rest lengths satisfies the one-fewer rule, so the minimum of
             // two particles is the check that must catch it.
             j["particles"] = Json::array({j["particles"][0]});
             j["restLengths"] = Json::array();
             return "";
         },
         blueprint + ": particles: a rope needs at least 2"},
        {"no particle", kBlueprint,
         [](Json& j) {
             // With no particle, one entry fewer would be minus one. The message has to be the one
             // about the minimum, the same as for a single particle.
             j["particles"] = Json::array();
             j["restLengths"] = Json::array();
             return "";
         },
         blueprint + ": particles: a rope needs at least 2"},
        {"a coordinate of 1e308", kBlueprint,
         [](Json& j) {
             // 1e308 is still a finite double, so it parses. Here the message states the allowed
             // range, unlike maxTime above, where the number is refused for not fitting a float.
             j["particles"][3]["position"][0] = 1e308;
             return "";
         },
         blueprint + ": particles[3].position[0]: must be -10 to 10"},
        // Config values the game cannot play with.
        {"negative star gold", kConfig,
         [](Json& j) {
             j["LEVEL_STAR_GOLD"] = -20;
             return "";
         },
         config + ": LEVEL_STAR_GOLD: must be 0 to 1000000"},
        {"no level", kConfig,
         [](Json& j) {
             j["LEVEL_COUNT"] = 0;
             return "";
         },
         config + ": LEVEL_COUNT: must be 1 to 1000"},
        {"a hundred million levels", kConfig,
         [](Json& j) {
             // The range is checked before the level files are looked for; otherwise the message
             // would name the first file that is absent.
             j["LEVEL_COUNT"] = 100000000;
             return "";
         },
         config + ": LEVEL_COUNT: must be 1 to 1000"},
        {"a bonus that takes gold", kConfig,
         [](Json& j) {
             // The lower limit is 1, so a bonus of 0 is refused as well as a negative one.
             j["SETTLE_BONUS_LIST"][2] = -3;
             return "";
         },
         config + ": SETTLE_BONUS_LIST[2]: must be 1 to 1000"},
        {"a listed level without a file", kConfig,
         [](Json& j) {
             // The index must lie inside the shipped list: the JSON library fills a gap with nulls
             // when an array is written past its end, and the message would then be about another
             // entry.
             j["LEVEL_LIST"][148] = "nowhere";
             return "";
         },
         config + ": LEVEL_LIST[148]: no level file Levels/nowhere.json"},
        {"more levels than files", kConfig,
         [](Json& j) {
             // A level without a listed name gets level_config_ plus its number, so the count
             // alone asks for file 151. The message names LEVEL_COUNT because no list entry is at
             // fault.
             j["LEVEL_COUNT"] = 151;
             return "";
         },
         config + ": LEVEL_COUNT: no level file Levels/level_config_151.json"},
        {"a challenge without a file", kConfig,
         [](Json& j) {
             // Challenge names are looked up in their own folder, LevelsChallenge, not in Levels.
             j["LEVEL_LIST_CHALLENGE"][0] = "nowhere";
             return "";
         },
         config + ": LEVEL_LIST_CHALLENGE[0]: no level file LevelsChallenge/nowhere.json"},
        {"a challenge that pays to play", "LevelsChallenge/challenge_config_2.json",
         [](Json& j) {
             // Zero is within the range, so a challenge may be free.
             j["cost"] = -90;
             return "";
         },
         "LevelsChallenge/challenge_config_2.json: cost: must be 0 to 1000000"},
        {"a challenge whose win takes gold", "LevelsChallenge/challenge_config_2.json",
         [](Json& j) {
             j["reward"] = -225;
             return "";
         },
         "LevelsChallenge/challenge_config_2.json: reward: must be 0 to 1000000"},
        // A gift box reward must name a skin that its dress type has.
        {"a reward skin past the skins", "tables/reward.json",
         [](Json& j) {
             // The expected text stops before the number of skins, so adding a rope skin to the
             // shipped config does not break this case.
             j[0]["SkinNumber"] = 99;
             return "";
         },
         "tables/reward.json: Reward 'gift_rope_1': SkinNumber: dress type 0 has "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Made anew for each case, so that the broken asset of one case is not still in place for
        // the next.
        marrow::testing::AssetFolder folder;
        Json asset = Shipped(c.file);
        const std::string text = c.edit(asset);
        // An empty text means that the edit changed the JSON in place, which is then written out.
        // The cases with 1e400 return raw text because no double can hold that number, so it
        // cannot be stored in a Json value.
        folder.Write(c.file, text.empty() ? asset.dump() : text);
        const std::string error = StartUpError(folder);
        // An empty expectation needs its own check: as a prefix it would match any error at all.
        if (c.error.empty()) {
            EXPECT_EQ(error, "");
        } else {
            // Compares the start of the message, so that details after the expected text may vary.
            // The full message is printed on failure.
            EXPECT_EQ(error.substr(0, c.error.size()), c.error) << error;
        }
    }
}

// Start-up checks the levels on the shipped board's shape: it must be the level scene's own.
TEST(BrokenInstall, TheShippedBoardIsTheLevelScenes) {
    dunmarrow::playtest::Driver driver{dunmarrow::playtest::Options{}};
    // The board belongs to the level scene, so a level has to be opened before it can be found.
    ASSERT_TRUE(Json::parse(driver.Execute("level 1 0"))["ok"].get<bool>());
    const auto* board = marrow::Engine::Current().FindFirst<Morvane::BattleMgr>();
    ASSERT_NE(board, nullptr);
    // If the scene gained or lost a peg without this constant following, start-up would refuse
    // good levels or let through ones that the board cannot hold.
    EXPECT_EQ(static_cast<int>(board->endPeds.size()), Morvane::kShippedBoard.pegs);
    EXPECT_EQ(static_cast<int>(board->jointStartPeds.size()), Morvane::kShippedBoard.posts);
}

}  // namespace
