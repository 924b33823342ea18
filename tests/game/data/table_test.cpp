// Config tables: keys, case-blind members, invalid tables and the weighted item draw.
#include <gtest/gtest.h>

#include "data_fixture.h"
#include "game/core/game_event.h"
#include "game/core/messenger.h"
#include "game/data/data_list_extensio_methods.h"
#include "game/data/data_mgr.h"
#include "game/data/game_config_mgr.h"

namespace Morvane::testing {
namespace {

using TableTest = DataFixture;
using Data::Box;
using Data::Items;
using Data::Reward;

// The keys 5, 9 and 12 leave gaps on purpose. Position 2 exists in this table but key 2 does not,
// so a lookup that fell back to positions would return row c where GetByIndex(2) must throw.
TEST_F(TableTest, RowsAreFoundByKeyNotByPositionAndEnumeratedInFileOrder) {
    const DataList<Reward> rewards(
        R"([{"Index":5,"Id":"a","Skin":1},{"Index":9,"Id":"b","SkinNumber":2},{"Index":12,"Id":"c"}])");
    EXPECT_EQ(rewards.Count(), 3);
    EXPECT_EQ(rewards.GetByIndex(9).Id(), "b");
    // The subscript takes either key: a number is matched against Index and a text against Id.
    EXPECT_EQ(rewards[9].SkinNumber(), 2);
    EXPECT_EQ(rewards["a"].Skin(), 1);
    EXPECT_EQ(rewards["c"].Money(), 0);  // absent: 0
    EXPECT_THROW(rewards.GetByIndex(2), std::out_of_range);
    EXPECT_THROW(rewards.GetById("z"), std::out_of_range);
    EXPECT_FALSE(rewards.ExistIndex(2));
    EXPECT_TRUE(rewards.ExistId("c"));
    // The second pass shows that enumerating uses nothing up: a table can be walked again from its
    // first row.
    for (int pass = 0; pass < 2; ++pass) {
        std::string ids;
        for (const Reward& row : rewards) ids += row.Id();
        EXPECT_EQ(ids, "abc");
    }
}

// Each text breaks one rule of the table constructor, which must throw marrow::AssetError. The
// message starts with the table name passed in, then gives the repeated key or the row, counted
// from 0.
TEST_F(TableTest, InvalidTablesNameTheKeyAtFault) {
    struct Case {
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {R"([{"Index":1,"Id":"a"},{"Index":2,"Id":"a"}])", "reward.json: repeated Id 'a'"},
        {R"([{"Index":1,"Id":"a"},{"Index":1,"Id":"b"}])", "reward.json: repeated Index 1"},
        {R"([{"Index":1}])", "reward.json: row 0 has no Id"},
        {R"([{"Index":"one","Id":"a"}])", "reward.json: row 0: Index: expected a whole number"},
        {R"([{"Index":1,"Id":2}])", "reward.json: row 0: Id: expected a text"},
        {R"({"Index":1,"Id":"a"})", "reward.json: expected a list of rows"},
        {R"([1])", "reward.json: row 0: expected an object"},
        {R"([{"Index":1,"Id":"a"})", "reward.json: not valid JSON"},
    };
    for (const Case& c : cases) {
        try {
            DataList<Reward> table(c.text, "reward.json");
            // Reached only if the constructor accepts the bad text; without it such a case would
            // pass unnoticed.
            ADD_FAILURE() << "no error for " << c.text;
        } catch (const marrow::AssetError& e) {
            // Only the start of the message is compared, so detail may follow it, as after "not
            // valid JSON". A message shorter than the expected text still fails.
            EXPECT_EQ(std::string(e.what()).substr(0, std::string(c.message).size()), c.message) << c.text;
        }
    }
}

TEST_F(TableTest, TheManagerBuildsTheAuthoredTablesAndTheirLinks) {
    int updates = 0;
    struct Counter {
        int* count;
        void Updated() { ++*count; }
    } counter{&updates};
    // The listener has to be in place before the first Instance() call below, because building the
    // tables is what sends the event. A later listener would leave the count at 0.
    Messenger::AddListener(GameEvent::UPDATE_EXCEL_DATA, Bind(&counter, &Counter::Updated));
    DataMgr& tables = *DataMgr::Instance();
    EXPECT_EQ(updates, 1);
    // Follows a link between two tables: the Reward value of box_post is the Index of a row in the
    // reward table, not its position.
    EXPECT_EQ(tables.RewardLists().GetByIndex(tables.BoxLists().GetById("box_post").Reward()).SkinNumber(),
              3);
    // The item rows name their members in other cases.
    EXPECT_EQ(tables.ItemsLists().GetByIndex(2).Icon(), "item_endped");
    EXPECT_EQ(tables.ItemsLists().GetByIndex(3).Weight(), 3);

    struct Case {
        const char* path;
        const char* text;
        const char* message;
    };
    // These rows parse, but most break a rule checked on the finished tables: a box must point at
    // an existing reward, items may not skip a number (1 and 3 without 2), Skin lies in 0 to 4,
    // and a set Skin needs a SkinNumber of at least 1. In the last case no item has a Weight, so
    // the sum is 0.
    const Case cases[] = {
        {"tables/box.json", R"([{"Index":1,"Id":"x","Reward":7,"Weight":1}])",
         "tables/box.json: Box 'x': Reward: no reward with Index 7"},
        {"tables/items.json", R"([{"Index":1,"Id":"s"},{"Index":3,"Id":"u"}])",
         "tables/items.json: Index: no row for item 2"},
        {"tables/reward.json", R"([{"Index":1,"Id":"a"},{"Index":1,"Id":"b"}])",
         "tables/reward.json: repeated Index 1"},
        {"tables/reward.json", R"([{"Index":1,"Id":"a","Skin":5,"SkinNumber":1},{"Index":2,"Id":"b"}])",
         "tables/reward.json: Reward 'a': Skin: must be 0 to 4"},
        {"tables/reward.json", R"([{"Index":1,"Id":"a","Skin":1},{"Index":2,"Id":"b"}])",
         "tables/reward.json: Reward 'a': SkinNumber: must be 1 or more"},
        {"tables/box.json", R"([{"Index":1,"Id":"x","Reward":1,"Weight":-1}])",
         "tables/box.json: Box 'x': Weight: must not be negative"},
        {"tables/items.json", R"([{"Index":1,"Id":"s"},{"Index":2,"Id":"e"},{"Index":3,"Id":"u"}])",
         "tables/items.json: Weight: the weights must add up to more than 0"},
    };
    for (const Case& c : cases) {
        // Runs the fixture's own cycle between cases, so that Instance() below builds its tables
        // anew instead of returning a manager made earlier. The bad table is written after SetUp
        // and before Instance(), since the build is what reads it.
        TearDown();
        SetUp();
        WriteAsset(c.path, c.text);
        try {
            DataMgr::Instance();
            ADD_FAILURE() << "no error for " << c.path;
        } catch (const marrow::AssetError& e) {
            // Here the whole message must match, unlike the prefix test above, because these texts
            // are written in full.
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
}

TEST_F(TableTest, AFirstSceneNamesTheTablesThatTheManagersReadAndKeepsThemAcrossLoads) {
    // The table satisfies the item rules itself: items 1 to 3 are present and the weights add up
    // to 1. Its icon x marks it as the table that was read.
    WriteAsset("tables/other_items.json",
               R"([{"Index":1,"Id":"s","Icon":"x","Weight":1},{"Index":2,"Id":"e"},{"Index":3,"Id":"u"}])");
    WriteAsset("scenes/first.json", R"({"objects": [{"name": "managers", "components": [
        {"type": "DataMgr", "itemsListJson": "tables/other_items.json"},
        {"type": "Morvane.GameConfigMgr", "dressingConfig2": "configs/dressing_config.json"}]}]})");
    // Both files must be written before the scene loads, since the scene names the table that
    // DataMgr reads.
    marrow::Engine::Current().LoadScene("first");
    EXPECT_EQ(DataMgr::Instance()->ItemsLists().GetByIndex(1).Icon(), "x");
    // The object name shows that Instance() hands out the component placed in the scene and has
    // not made another one.
    EXPECT_EQ(DataMgr::Instance()->object().name(), "managers");
    EXPECT_EQ(GameConfigMgr::Instance()->object().name(), "managers");

    // The scene's managers outlive it: the next scene reads the same tables and configs.
    WriteAsset("scenes/second.json", R"({"objects": []})");
    // This scene holds no objects, so a manager found on "managers" afterwards can only be the one
    // from the first scene.
    marrow::Engine::Current().LoadScene("second");
    EXPECT_EQ(DataMgr::Instance()->object().name(), "managers");
    EXPECT_EQ(DataMgr::Instance()->ItemsLists().GetByIndex(1).Icon(), "x");
    EXPECT_EQ(GameConfigMgr::Instance()->object().name(), "managers");
}

TEST_F(TableTest, ItemDrawFollowsTheWeights) {
    const DataList<Items> items(
        R"([{"Index":1,"Id":"a","Weight":1},{"Index":2,"Id":"b","Weight":0},{"Index":3,"Id":"c","Weight":3}])");
    // Counted by the drawn Index, so slots 1 to 3 are the items and slot 0 would catch a draw that
    // found none.
    int counts[4] = {};
    constexpr int kDraws = 8000;
    for (int i = 0; i < kDraws; ++i) ++counts[Data::DataListExtensioMethods::GetRandom(items)];
    EXPECT_EQ(counts[0], 0);
    EXPECT_EQ(counts[2], 0);
    // With weights 1, 0 and 3, item 1 should get about 2000 of the 8000 draws and item 3 about
    // 6000, a ratio of 3. Chance moves that ratio by roughly 0.08, so the margin of 0.4 is wide
    // enough not to fail on an ordinary run.
    EXPECT_NEAR(static_cast<double>(counts[3]) / counts[1], 3.0, 0.4);

    // With a total weight of 0 there is nothing to choose from: the draw returns 0, which is not
    // the Index of this table's row, and logs the message.
    const DataList<Items> none(R"([{"Index":1,"Id":"a","Weight":0}])");
    EXPECT_EQ(Data::DataListExtensioMethods::GetRandom(none), 0);
    EXPECT_TRUE(Logged(" RandomRate total = 0 !!! "));
}

}  // namespace
}  // namespace Morvane::testing
