// The game config, the skins, the levels and their blueprints, and the blackboard.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "data_fixture.h"
#include "game/core/game_event.h"
#include "game/core/messenger.h"
#include "game/data/black_board.h"
#include "game/data/data_mgr.h"
#include "game/data/game_config_mgr.h"
#include "game/data/level_data_manager.h"

namespace Morvane::testing {
namespace {

using ConfigTest = DataFixture;

TEST_F(ConfigTest, LevelsLoadWithMissingNamesFilledAndTheirBlueprints) {
    GameConfigMgr& configs = *GameConfigMgr::Instance();
    // The config can be read as soon as Instance returns. Init comes later: it completes the list
    // of level names and loads the levels.
    EXPECT_EQ(configs.config.GIFT_BOX_SCORE, 30);
    EXPECT_FLOAT_EQ(configs.config.ROPE_MAX_BENDING_NORMAL, 0.02f);
    EXPECT_EQ(configs.config.LEVEL_STAR_GOLD, 20);  // absent: the default
    configs.Init();
    // A filled name takes its position counted from 1, so the second entry becomes level_config_2.
    EXPECT_EQ(configs.config.LEVEL_LIST, (std::vector<std::string>{"a", "level_config_2", "level_config_3"}));
    ASSERT_EQ(configs.LeveDatas.size(), 3u);

    // Level numbers start at 1, while the LeveDatas list is indexed from 0.
    const LevelData& a = *configs.GetLevelData(1);
    EXPECT_EQ(a.GetRopeCount(), 3);
    // There may be more colours than ropes, here four for three; fewer is an error, as a case
    // further down shows.
    EXPECT_EQ(a.materialIndexs, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(a.GetSteps(), (std::vector<std::pair<int, int>>{{0, 3}, {2, 0}}));
    ASSERT_EQ(a.blueprints.size(), 3u);
    EXPECT_NE(a.blueprints[0], nullptr);
    EXPECT_EQ(a.blueprints[0]->path(), "Levels/Blueprints/a_blueprint0.json");
    EXPECT_NE(a.blueprints[1], nullptr);
    // The gap stays as a null at the rope's own index, so rope and blueprint indices keep
    // matching. Code that walks this list has to expect nulls.
    EXPECT_EQ(a.blueprints[2], nullptr);  // missing: the other ropes keep theirs
    EXPECT_EQ(configs.GetBlueprints(1, 0), a.blueprints);
    EXPECT_EQ(configs.GetLevelData(2, 0)->ropeAttribGroup, 1);

    ASSERT_EQ(configs.LeveDatasChallenge.size(), 2u);
    // The second argument selects the list: 1 means the challenges, 0 or nothing the normal
    // levels.
    const LevelData& timed = *configs.GetLevelData(1, 1);
    EXPECT_FLOAT_EQ(timed.maxTime, 30);
    EXPECT_EQ(timed.reward, 200);
    EXPECT_EQ(configs.GetLevelDataChallenge(2)->LevelMode, 1);  // no ropes: a challenge
    EXPECT_TRUE(configs.GetBlueprintsChallenge(2).empty());
    // The absent blueprint above must not have logged a warning either.
    EXPECT_EQ(CountLines(marrow::LogLevel::Warning), 0);
}

TEST_F(ConfigTest, MissingLevelsAndBadNumbersGiveNothingAndAWarning) {
    GameConfigMgr& configs = *GameConfigMgr::Instance();
    // One more than the levels that have a file. The fourth name is filled in, its file is not
    // found, and its slot stays in the list as null. The 3 in the log line is the index from 0, so
    // it means level 4.
    configs.config.LEVEL_COUNT = 4;
    configs.Init();
    EXPECT_TRUE(Logged(" InitLevelData=======3======null"));
    EXPECT_EQ(configs.LeveDatas[3], nullptr);
    EXPECT_EQ(configs.GetLevelData(0), nullptr);
    EXPECT_TRUE(Logged(" GetLevelData ERROR id = 0"));
    // Past the last challenge there is nothing to replay, unlike the normal levels, so the result
    // is null.
    EXPECT_EQ(configs.GetLevelData(5, 1), nullptr);
    EXPECT_TRUE(Logged(" GetLevelDataChallenge ERROR id = 5"));
}

TEST_F(ConfigTest, LevelsPastTheListReplayDrawnLevelsFromEightyToOneHundredFifty) {
    GameConfigMgr& configs = *GameConfigMgr::Instance();
    configs.config.LEVEL_COUNT = 200;
    configs.config.LEVEL_LIST.clear();
    // An empty object is a valid level because every key has a default. With the name list
    // cleared, all 200 names are filled in and match these files.
    for (int n = 1; n <= 200; ++n) WriteAsset("Levels/level_config_" + std::to_string(n) + ".json", "{}");
    configs.Init();
    // Asking for 203 first has to draw for 201 and 202 too, since the draws are kept in order:
    // level 203 uses entry 203 - 200 - 1 = 2.
    const LevelData* third = configs.GetLevelData(203);
    ASSERT_EQ(configs.config.EX_LEVEL_INDEXS.size(), 3u);
    for (int drawn : configs.config.EX_LEVEL_INDEXS) {
        EXPECT_GE(drawn, 80);
        EXPECT_LE(drawn, 150);
    }
    // A drawn value is a level number counted from 1, so 1 is taken off to index the list.
    EXPECT_EQ(third, configs.LeveDatas[configs.config.EX_LEVEL_INDEXS[2] - 1].get());
    // An earlier extra level reuses its recorded draw, so it stays the same level when played
    // again, and the list of draws does not grow.
    EXPECT_EQ(configs.GetLevelData(201), configs.LeveDatas[configs.config.EX_LEVEL_INDEXS[0] - 1].get());
    EXPECT_EQ(configs.config.EX_LEVEL_INDEXS.size(), 3u);
}

TEST_F(ConfigTest, AShortListDrawsAmongTheLevelsItHas) {
    GameConfigMgr& configs = *GameConfigMgr::Instance();
    configs.Init();
    // Three levels cannot serve draws from 80 to 150, so the range becomes 1 to 3. Asking for 56
    // extra levels gives a draw outside it many chances to show.
    for (int id = 4; id < 60; ++id) EXPECT_NE(configs.GetLevelData(id), nullptr) << id;
    for (int drawn : configs.config.EX_LEVEL_INDEXS) {
        EXPECT_GE(drawn, 1);
        EXPECT_LE(drawn, 3);
    }
}

TEST_F(ConfigTest, SkinsAreCountedAndIconsFoundByType) {
    const DressingConfig& skins = GameConfigMgr::Instance()->dressingConfig2;
    EXPECT_EQ(skins.GetCount(0), 2);
    EXPECT_EQ(skins.GetCount(3), 3);
    // A type that does not exist counts as having no skins, and the icon lookups below return an
    // empty text for an unknown type or a skin past the end; neither throws.
    EXPECT_EQ(skins.GetCount(7), 0);
    EXPECT_EQ(skins.GetIcon(3, 2), "icon_post_2");
    EXPECT_EQ(skins.GetIcon(7, 0), "");
    EXPECT_EQ(skins.GetIcon(0, 5), "");
    EXPECT_FLOAT_EQ(skins.ropeMaterials[1].uvScaleY, 7);  // absent: the default
}

TEST_F(ConfigTest, InvalidAssetsNameTheFileAndTheKeyAtFault) {
    struct Case {
        const char* path;
        const char* text;
        const char* message;
    };
    // Some texts are valid up to the one fault they test. In EX_LEVEL_INDEXS the 2 is fine and the
    // 4 exceeds LEVEL_COUNT. An empty rope skin is accepted, so the complaint is about the absent
    // background skins. The level with five ropes gives no colours, and the default list is too
    // short for them.
    const Case cases[] = {
        {"configs/game_config.json", R"({"LEVEL_COUNT": "three"})",
         "configs/game_config.json: LEVEL_COUNT: expected a whole number"},
        {"configs/game_config.json", R"({"LEVEL_CONUT": 3})",
         "configs/game_config.json: LEVEL_CONUT: unknown member"},
        {"configs/game_config.json", R"({"GIFT_BOX_SCORE": 0})",
         "configs/game_config.json: GIFT_BOX_SCORE: must be 1 to 99"},
        {"configs/game_config.json", R"({"LEVEL_COUNT": 3, "EX_LEVEL_INDEXS": [2, 4]})",
         "configs/game_config.json: EX_LEVEL_INDEXS[1]: must be 1 to LEVEL_COUNT"},
        {"configs/game_config.json", R"({"LEVEL_LIST": ["a", 2]})",
         "configs/game_config.json: LEVEL_LIST[1]: expected a text"},
        {"configs/game_config.json", R"({"LEVEL_COUNT": 3,})", "configs/game_config.json: not valid JSON"},
        {"configs/game_config.json", "[]", "configs/game_config.json: expected a JSON object"},
        {"configs/dressing_config.json", R"({"ropeMaterials": [{"icon": 3}]})",
         "configs/dressing_config.json: ropeMaterials[0].icon: expected a text"},
        {"configs/dressing_config.json", R"({"ropeMaterials": [{}]})",
         "configs/dressing_config.json: bgMaterials: needs at least skin 0"},
        {"Levels/a.json", R"({"starts": [1, 2], "ends": [1]})",
         "Levels/a.json: ends: must have as many entries as starts"},
        {"Levels/a.json", R"({"starts": [0], "ends": [1]})", "Levels/a.json: starts[0]: must be 1 or more"},
        {"Levels/a.json", R"({"maxTime": true})", "Levels/a.json: maxTime: expected a number"},
        {"Levels/a.json", R"({"starts": [1, 2, 3, 4, 5], "ends": [1, 2, 3, 4, 5]})",
         "Levels/a.json: materialIndexs: must give a colour to every rope"},
        {"Levels/Blueprints/a_blueprint0.json", "{\"points\": [",
         "Levels/Blueprints/a_blueprint0.json: not valid JSON"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // Rebuilds the fixture by hand so that each case starts with fresh singletons and assets.
        // The order keeps the calls paired: the framework has already run one SetUp and will run
        // one TearDown after the loop.
        TearDown();
        SetUp();
        WriteAsset(c.path, c.text);
        try {
            // Instance has to be inside the try as well, because the config is read before it
            // returns and a fault there may throw before Init is reached.
            GameConfigMgr::Instance()->Init();
            ADD_FAILURE() << "no error for " << c.text;
        } catch (const marrow::AssetError& e) {
            // The expected text is a prefix: the JSON library's own details may follow "not valid
            // JSON".
            EXPECT_EQ(std::string(e.what()).substr(0, std::string(c.message).size()), c.message);
        }
    }
}

TEST_F(ConfigTest, TheShippedConfigsAndTablesAreValid) {
    // Puts the shipped files in place of the fixture's small ones. This must come before the first
    // Instance call below, which is when they are read.
    for (const char* path : {"configs/game_config.json", "configs/dressing_config.json", "tables/reward.json",
                             "tables/box.json", "tables/items.json"}) {
        std::ifstream in(std::filesystem::path(DUNMARROW_SHIPPED_ASSETS) / path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        WriteAsset(path, text.str());
    }
    const GameConfigMgr& configs = *GameConfigMgr::Instance();
    const DataMgr& tables = *DataMgr::Instance();
    // Extra levels are drawn up to this number, so a smaller count would leave the shipped game
    // without the full range.
    EXPECT_GE(configs.config.LEVEL_COUNT, GameConfigMgr::kExtraLevelLast);
    // Every gift-box reward names a skin that the dressing config has.
    for (const Data::Reward& reward : tables.RewardLists()) {
        // Both table columns count from 1, while the config counts types and skins from 0. For a
        // type with 2 skins, SkinNumber 2 passes as 1 < 2 and 3 fails as 2 < 2.
        EXPECT_LT(reward.SkinNumber() - 1, configs.dressingConfig2.GetCount(reward.Skin() - 1))
            << reward.Id();
    }
}

TEST_F(ConfigTest, TheEditorsResetEventChangesNothing) {
    GameConfigMgr& configs = *GameConfigMgr::Instance();
    configs.Init();
    // A copy, not a reference: a reference would follow any change and the comparison below would
    // hold regardless.
    const std::vector<int> starts = configs.GetLevelData(1)->starts;
    Messenger::Broadcast(GameEvent::RESET_LEVEL_STARTSENDS, 3);
    EXPECT_EQ(configs.GetLevelData(1)->starts, starts);
    EXPECT_EQ(LevelDataManager::GetModeStr(4), "D");
    EXPECT_EQ(LevelDataManager::GetModeStr(0), "");
    EXPECT_EQ(LevelDataManager::GetModeStr(5), "");
    EXPECT_EQ(LevelDataManager::ResourcesPathNameChallenge("c"), "LevelsChallenge/c");
}

// Levels are authored by the level tool: the game's authoring operations leave the level data in
// memory as it was and write no file, neither among the assets nor where the source tree keeps them.
TEST_F(ConfigTest, AuthoringOperationsChangeNoLevelAndWriteNoFile) {
    namespace fs = std::filesystem;
    GameConfigMgr& configs = *GameConfigMgr::Instance();
    configs.Init();
    // Blueprints are compared by address, so one that was loaded again or replaced counts as a
    // change even with equal contents.
    struct Snapshot {
        std::vector<int> starts, ends, readyStarts, readyEnds;
        std::vector<std::pair<int, int>> steps;
        std::vector<const RopeBlueprint*> blueprints;
        bool ready;
        bool operator==(const Snapshot&) const = default;
    };
    const auto take = [](const LevelData& level) {
        return Snapshot{level.starts,     level.ends,       level.readyStarts,      level.readyEnds,
                        level.GetSteps(), level.blueprints, level.isBlueprintsReady};
    };
    // Each entry joins the path with the time of the last write, so a file that is rewritten in
    // place shows up as well as one that is added or removed. Directory order is unspecified,
    // hence the sort.
    const auto files = [this] {
        std::vector<std::string> found;
        for (const fs::path& root : {overrides(), fs::path(DUNMARROW_DATA_FIXTURES), dataDir()}) {
            for (const auto& entry : fs::recursive_directory_iterator(root))
                found.push_back(entry.path().string() + ":" +
                                std::to_string(fs::last_write_time(entry).time_since_epoch().count()));
        }
        std::ranges::sort(found);
        return found;
    };
    const Snapshot level = take(*configs.GetLevelData(1));
    const Snapshot challenge = take(*configs.GetLevelDataChallenge(1));
    const std::vector<std::string> before = files();
    // A relative path: the authoring paths begin with assets/, so a save that made its folders
    // would create this one under the working directory.
    const bool sourceTreeHere = fs::exists("assets");

    const std::vector<int> starts = {1, 2}, ends = {4, 5};
    const std::vector<marrow::Ref<marrow::RopeComponent>> ropes;
    Messenger::Broadcast(GameEvent::RESET_LEVEL_STARTSENDS, 2);
    configs.ResetLevelStartEndsByLevel(2, 1);
    configs.ResetLevelStartEndsByLevel(starts, ends);
    configs.ResetLevelStartEndsByLevel(1, starts, ends);
    configs.ResetLevelStartEndsByLevelChallenge(2, 1);
    configs.ResetLevelStartEndsByLevelChallenge(1, starts, ends);
    configs.SaveBlueprints(ropes, starts, ends);
    configs.SaveBlueprints(1, ropes, starts, ends);
    configs.SaveBlueprintsChallenge(1, ropes, starts, ends);
    configs.ResetBlueprints();
    configs.ResetBlueprints(1);
    configs.ResetBlueprintsChallenge(1);
    // All six calls run while the list is built, before the first result is checked. Each returns
    // 0, as none of them writes.
    for (int written :
         {LevelDataManager::Creat("a", 0), LevelDataManager::CreatBluePrint("a_blueprint0", 0),
          LevelDataManager::SaveBluePrint("a_blueprint0", 0), LevelDataManager::CreatChallenge("c"),
          LevelDataManager::CreatBluePrintChallenge("c_blueprint0"),
          LevelDataManager::SaveBluePrintChallenge("c_blueprint0")}) {
        EXPECT_EQ(written, 0);
    }

    // The level is fetched again instead of using a kept pointer, so swapping in another level
    // object would be noticed too.
    EXPECT_TRUE(take(*configs.GetLevelData(1)) == level);
    EXPECT_TRUE(take(*configs.GetLevelDataChallenge(1)) == challenge);
    EXPECT_EQ(files(), before);
    EXPECT_EQ(fs::exists("assets"), sourceTreeHere);
}

// The authoring paths name the files that the level tool writes and the game loads.
TEST_F(ConfigTest, AuthoringPathsNameTheLevelFilesOfTheSourceTree) {
    // The parent of the asset folder is the project root; the authoring paths bring their own
    // assets/ prefix.
    const std::filesystem::path project = std::filesystem::path(DUNMARROW_SHIPPED_ASSETS).parent_path();
    EXPECT_EQ(LevelDataManager::PathName("level_config_3", 0), "assets/Levels/level_config_3.json");
    // Mode 2 adds the letter B to the folder name, while mode 0 uses the plain folder.
    EXPECT_EQ(LevelDataManager::PathName("level_config_3", 2), "assets/LevelsB/level_config_3.json");
    // The pattern arrives as a parameter, so fmt cannot check it at compile time and fmt::runtime
    // is required.
    const auto place = [](std::string_view pattern, const std::string& name) {
        return fmt::format(fmt::runtime(pattern), name, "");
    };
    // Gives the bare file name for rope 0, without folder or extension; the pattern supplies both.
    const std::string blueprint = GameConfigMgr::GetBluePrintName("level_config_1", 0);
    const std::string challengeBlueprint = GameConfigMgr::GetBluePrintName("challenge_config_1", 0);
    for (const std::string& path : {LevelDataManager::PathName("level_config_1", 0),
                                    LevelDataManager::PathNameChallenge("challenge_config_1"),
                                    place(LevelDataManager::blueprintPath, blueprint),
                                    place(LevelDataManager::blueprintPathChallenge, challengeBlueprint)}) {
        EXPECT_TRUE(std::filesystem::is_regular_file(project / path)) << path;
    }
}

TEST_F(ConfigTest, BlackBoardResetKeepsTheSceneFlowValues) {
    BlackBoard::LogoOver = true;
    BlackBoard::NewChallengeLevel = 2;
    BlackBoard::GoldOffLine = 9;
    BlackBoard::StepLeft = 4;
    BlackBoard::BattleStateNow = BattleState::Over;
    // Prepares the values for a new board: adding a peg is allowed, the state goes back to Init
    // and the three item counters to zero. What has to last from one scene to the next is left
    // alone.
    BlackBoard::Reset();
    EXPECT_TRUE(BlackBoard::CanAddPed);
    EXPECT_EQ(BlackBoard::BattleStateNow, BattleState::Init);
    EXPECT_EQ(BlackBoard::ItemUseTimes, (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(BlackBoard::StepLeft, 0);
    EXPECT_TRUE(BlackBoard::LogoOver);
    EXPECT_EQ(BlackBoard::NewChallengeLevel, 2);
    EXPECT_EQ(BlackBoard::GoldOffLine, 9);

    GameStatics::ResetAll();  // a new game in the same process
    EXPECT_FALSE(BlackBoard::LogoOver);
    // A full reset does not end in the same state as Reset: adding a peg is not allowed and the
    // item counters have no entries. Code that indexes ItemUseTimes therefore needs Reset to have
    // run first.
    EXPECT_FALSE(BlackBoard::CanAddPed);
    EXPECT_TRUE(BlackBoard::ItemUseTimes.empty());
}

}  // namespace
}  // namespace Morvane::testing
