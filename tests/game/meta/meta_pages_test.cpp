// The meta pages driven as a player drives them: through touches on the real game.
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/render/particle_system.h"
#include "engine/scene/engine.h"
#include "game/core/game_event.h"
#include "game/core/messenger.h"
#include "game/data/black_board.h"
#include "game/data/game_config_mgr.h"
#include "game/data/record_mgr.h"
#include "game/meta/gacha_btn.h"
#include "game/meta/map/map_mgr.h"
#include "game/meta/off_line_gold.h"
#include "game/meta/treasure_mgr.h"
#include "game/platform/app_manager.h"
#include "game/platform/google_play_handler.h"
#include "game/ui/ui_mgr.h"
#include "tools/playtest/driver.h"

namespace Morvane {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

class MetaPagesTest : public ::testing::Test {
protected:
    void SetUp() override {
        dataDir_ =
            fs::temp_directory_path() / ("meta_test_" + std::to_string(::getpid()) + "_" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dataDir_);
        Start();
    }
    void TearDown() override {
        driver_.reset();
        fs::remove_all(dataDir_);
    }
    void Start() {
        driver_.reset();
        dunmarrow::playtest::Options options;
        options.dataDir = dataDir_;
        options.assets = assets_;
        driver_ = std::make_unique<dunmarrow::playtest::Driver>(options);
        Run("wait 4");
        State();  // the start-up's warnings are not a page's
    }
    json Run(const std::string& command) {
        json reply = json::parse(driver_->Execute(command));
        EXPECT_TRUE(reply.value("ok", false)) << command << ": " << reply.dump();
        return reply;
    }
    json State() { return Run("state"); }
    static bool HasControl(const json& state, const std::string& suffix) {
        for (const json& c : state["controls"]) {
            const std::string path = c["path"];
            if (path.ends_with(suffix)) return true;
        }
        return false;
    }
    static json Control(const json& state, const std::string& suffix) {
        for (const json& c : state["controls"]) {
            const std::string path = c["path"];
            if (path.ends_with(suffix)) return c;
        }
        return {};
    }
    Record::MyRecord& record() { return RecordMgr::Instance()->Record(); }

    fs::path dataDir_;
    std::vector<fs::path> assets_;  // folders whose files replace the shipped assets
    std::unique_ptr<dunmarrow::playtest::Driver> driver_;
};

TEST_F(MetaPagesTest, FreeDrawRunsOnceUntilTheResultIsCollected) {
    Record::Level& level = record().Level();
    level.levelNow = 8;
    for (int i = 0; i < 7; ++i) level.SetStar(i, 3);  // 21 stars: one free draw
    Run("open Gacha");
    json state = State();
    ASSERT_TRUE(HasControl(state, "bg/btnOk"));
    const json ok = Control(state, "bg/btnOk");
    const std::string at =
        std::to_string(ok["screen"][0].get<int>()) + " " + std::to_string(ok["screen"][1].get<int>());
    for (int i = 0; i < 3; ++i) {
        Run("press " + at);
        Run("release");
        Run("wait 0.2");
    }
    EXPECT_EQ(level.gachaIndex, 1);
    int items = 0;
    for (const auto& [name, count] : record().Item().items) items += count;
    EXPECT_EQ(items, 1);
    Run("wait 3");
    Run("tap btnGet");
    state = State();
    // 21 stars no longer reach the next threshold (40): only the video draw remains.
    EXPECT_FALSE(HasControl(state, "bg/btnOk"));
    EXPECT_EQ(level.gachaIndex, 1);
}

TEST_F(MetaPagesTest, SoundSwitchIsSavedOnCloseAndSurvivesARestart) {
    Run("open Setting");
    Run("tap btnSound");
    EXPECT_TRUE(record().Config().isMute);
    Run("tap btnClose");
    Start();
    EXPECT_TRUE(record().Config().isMute);
    Run("open Setting");
    Run("tap btnSound");
    Run("tap btnClose");
    Start();
    EXPECT_FALSE(record().Config().isMute);
}

TEST_F(MetaPagesTest, OfflineGoldPaysOnceOnEveryShowing) {
    BlackBoard::GoldOffLine = 150;
    record().Account().gold = 0;
    // No page id leads to the page: it is made and shown as the page manager shows a page.
    marrow::Object& page =
        marrow::Engine::Current().Instantiate("pages/off_line_gold", &UIMgr::Instance()->object());
    page.SetActive(false);
    auto* gold = page.Get<UI::OffLineGold>();
    ASSERT_NE(gold, nullptr);
    for (int showing = 1; showing <= 2; ++showing) {
        SCOPED_TRACE(showing);
        page.SetActive(true);
        gold->OnOpen();
        Run("wait 0.1");
        Run("tap OffLineGold/bg/btnOk");
        EXPECT_EQ(record().Account().gold, 150 * showing);
        // Paid: the button turns away further taps, and the close button stays hidden.
        const json state = State();
        EXPECT_FALSE(HasControl(state, "OffLineGold/bg/btnOk"));
        EXPECT_FALSE(HasControl(state, "OffLineGold/bg/btnClose"));
        page.SetActive(false);
    }
}

TEST_F(MetaPagesTest, CupPastTheLastChallengeOffersNoStart) {
    const int cups = static_cast<int>(GameConfigMgr::Instance()->LeveDatasChallenge.size());
    record().Level().levelNow = 10 * (cups + 1) + 2;
    Run("open Map");
    MapMgr::Instance()->ReselectLevel(11 * (cups + 1) - 1);
    Run("wait 0.1");
    const json state = State();
    EXPECT_EQ(MapMgr::Instance()->selectLevel, 11 * (cups + 1));
    for (const char* start : {"btnStart", "btnStartFree", "btnStartUnlock", "btnStartAd"}) {
        EXPECT_FALSE(HasControl(state, std::string("paneStart/") + start)) << start;
    }
    // Nothing looked beyond the challenge list.
    EXPECT_TRUE(state["problems"].empty()) << state["problems"].dump();
}

TEST_F(MetaPagesTest, StoreRollEndsOnItsPrizeAndNeverRepeatsAStep) {
    struct Case {
        int locked;            // rope skins not owned, the last ones
        std::size_t min, max;  // length of the roll
    };
    const int skins = GameConfigMgr::Instance()->GetDressingConfig().GetCount(0);
    const Case cases[] = {{0, 0, 0},
                          {1, 1, 1},
                          {2, 3, 6},
                          {skins - 1, static_cast<std::size_t>(skins), static_cast<std::size_t>(skins + 3)}};
    for (const Case& c : cases) {
        Record::Store& store = record().Store();
        for (int i = 1; i < skins; ++i) store.SetUnlock(0, i, i < skins - c.locked);
        for (int draw = 0; draw < 40; ++draw) {
            const std::vector<int> roll = TreasureMgr::Instance()->GetNewDress(0);
            ASSERT_GE(roll.size(), c.min) << c.locked;
            ASSERT_LE(roll.size(), c.max) << c.locked;
            for (std::size_t i = 0; i < roll.size(); ++i) {
                EXPECT_FALSE(store.IsUnlock(0, roll[i])) << c.locked;
                if (i > 0) {
                    EXPECT_NE(roll[i], roll[i - 1]) << c.locked;
                }
            }
        }
    }
}

TEST_F(MetaPagesTest, GiftBoxEquipsTheSkinItGave) {
    Run("open GiftBox");
    Messenger::Broadcast(GameEvent::OPEN_GIFTBOX);
    Run("wait 0.6");
    Run("tap btnOk");
    Record::Store& store = record().Store();
    int equipped = 0;
    for (int type = 0; type < Record::Store::kDressTypeCount; ++type) {
        const int skin = store.GetEquip(type);
        if (skin != 0) {
            ++equipped;
            EXPECT_TRUE(store.IsUnlock(type, skin));
        }
    }
    EXPECT_EQ(equipped, 1);
    const json pages = State()["pages"];
    EXPECT_EQ(std::find(pages.begin(), pages.end(), "GiftBox"), pages.end()) << pages.dump();
}

}  // namespace
}  // namespace Morvane

namespace Morvane {
namespace {

TEST_F(MetaPagesTest, MapAtLevelOneOffersTheFirstLevel) {
    Messenger::Broadcast(GameEvent::LOAD_MAP, true);
    Run("wait 2");
    const json state = State();
    EXPECT_EQ(state["scene"], "Map");
    EXPECT_EQ(MapMgr::Instance()->selectLevel, 1);
    EXPECT_FALSE(MapMgr::Instance()->isAutoMoving);
    EXPECT_TRUE(HasControl(state, "paneStart/btnStart"));
    EXPECT_TRUE(state["problems"].empty()) << state["problems"].dump();
}

// The pages the driver opens for the contact sheet show what their caller gives them: the first
// challenge's limits and gold, a registered adult's masked record, a certified minor's age, and
// the dress store with no battle page behind it.
TEST_F(MetaPagesTest, DriverOpensPagesWithTheDataOfTheirCaller) {
    const LevelData* challenge = GameConfigMgr::Instance()->GetLevelDataChallenge(1);
    ASSERT_NE(challenge, nullptr);
    const struct {
        std::string command;
        std::vector<std::string> pages;
        std::vector<std::string> texts;
    } cases[] = {
        {"open ChallengePop",
         {"Battle", "ChallengePop"},
         {fmt::format("+{}", challenge->reward), fmt::format("-{}", challenge->cost),
          fmt::format("在{}步内解开所有绳子！", challenge->maxStep)}},
        {"open RealName.Info", {"Battle"}, {"林**", "1101**********032X", "28"}},
        {"open RealName.TimeLimit",
         {"Battle"},
         {"根据国家要求，您的实名信息为15岁，当前时段不允许进入游戏。"}},
        {"open Store", {"Store"}, {"装扮"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        Start();
        Run("level 10 0");
        Run(c.command);
        const json state = State();
        EXPECT_EQ(state["pages"], json(c.pages));
        for (const std::string& text : c.texts) {
            EXPECT_NE(std::find(state["texts"].begin(), state["texts"].end(), text), state["texts"].end())
                << text << " not in " << state["texts"].dump();
        }
        EXPECT_TRUE(state["problems"].empty()) << state["problems"].dump();
        EXPECT_EQ(BlackBoard::NewChallengeLevel, 0);
    }
}

// The ad offer that the driver opens is the challenge pop-up's own: accepted, its video plays and
// pays the gold it offers.
TEST_F(MetaPagesTest, DriverOpensTheAdOfferWithItsCallersAnswer) {
    Run("level 1 0");
    const int gold = State()["gold"];
    Run("open AdPop");
    Run("tap AdPop/bg/btnOk");
    Run("wait 1");
    Run("tap rewardedVideo/panel/btnGetReward");
    Run("wait 1");
    const json state = State();
    EXPECT_EQ(state["gold"], gold + 600);
    EXPECT_TRUE(state["problems"].empty()) << state["problems"].dump();
}

// A time limit that is not a whole number of seconds reads as it is.
TEST_F(MetaPagesTest, ChallengeIntroductionShowsTheTimeLimitAsItIs) {
    const fs::path assets = dataDir_ / "assets";
    fs::create_directories(assets / "LevelsChallenge");
    json level =
        json::parse(std::ifstream(fs::path(DUNMARROW_ASSETS) / "LevelsChallenge/challenge_config_1.json"));
    level["maxTime"] = 12.5;
    std::ofstream(assets / "LevelsChallenge/challenge_config_1.json") << level.dump();
    assets_ = {assets};
    Start();
    Run("level 10 0");
    Run("open ChallengePop");
    const json texts = State()["texts"];
    EXPECT_NE(std::find(texts.begin(), texts.end(), "在12.5秒内解开所有绳子！"), texts.end()) << texts.dump();
}

// The remove-ads page says that buying costs nothing only where the desktop grants purchases.
TEST_F(MetaPagesTest, RemoveAdsNoteShowsOnlyUnderTheDesktopPurchases) {
    const std::string note = "模拟购买，不会扣费";
    auto shown = [&] {
        const json texts = State()["texts"];
        return std::find(texts.begin(), texts.end(), note) != texts.end();
    };
    Run("open NoAd");
    EXPECT_TRUE(shown());
    Run("tap NoAd/bg/btnClose");
    Tools::AppManager::Install(Tools::GooglePlayHandler::Instance());
    Run("open NoAd");
    EXPECT_FALSE(shown());
}

// The capsule counter sparkles while a free draw is in, and stops when it is not.
TEST_F(MetaPagesTest, CapsuleCounterSparklesOnlyWhenFull) {
    Record::Level& level = record().Level();
    level.levelNow = 12;
    for (int i = 0; i < 11; ++i) level.SetStar(i, 3);  // 33 stars: the counter is full
    Run("open Map");
    Run("wait 0.5");
    auto* page = UIMgr::Instance()->GetPage(UIPageId::Map);
    auto* counter = page->object().GetInChildren<UI::GachaBtn>();
    ASSERT_NE(counter, nullptr);
    ASSERT_TRUE(counter->vfx);
    auto* sparks = counter->vfx->GetInChildren<marrow::ParticleSystem>();
    ASSERT_NE(sparks, nullptr);
    EXPECT_TRUE(counter->vfx->activeSelf());
    EXPECT_GT(sparks->particleCount(), 0);
    counter->SetNum(19);
    EXPECT_FALSE(counter->vfx->activeSelf());
    EXPECT_EQ(sparks->particleCount(), 0);
}

// Each card of the challenge list shows the pane of its challenge's state and play count.
TEST_F(MetaPagesTest, ChallengeListShowsThePaneOfEachState) {
    struct Case {
        int state, playTimes;
        const char* pane;  // the one pane shown
    };
    const Case cases[] = {
        {ChallengeInfo::kLocked, 0, "paneLock"},
        {ChallengeInfo::kUnlocked, 0, "paneUnlock"},
        // Started and left without a result: offered again as a lost one.
        {ChallengeInfo::kUnlocked, 1, "paneUnlock"},
        {ChallengeInfo::kLost, 1, "paneUnlock"},
        {ChallengeInfo::kLost, 2, "paneFail"},
        {ChallengeInfo::kWon, 3, "paneSucc"},
    };
    record().Level().levelNow = 5;  // challenge 1 stays as the case leaves it
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.state) + "/" + std::to_string(c.playTimes));
        ChallengeInfo& info = record().Challenge().GetChallengeInfo(1);
        info.state = c.state;
        info.playTimes = c.playTimes;
        Run("open Challenge");
        auto* page = UIMgr::Instance()->GetPage(UIPageId::Challenge);
        marrow::Object* card = page->object().Find("bg/scroll/container/item1");
        ASSERT_NE(card, nullptr);
        std::string shown;
        for (const char* pane : {"paneLock", "paneUnlock", "paneSucc", "paneFail"}) {
            marrow::Object* o = card->Find(std::string("btn_bg/") + pane);
            if (o != nullptr && o->activeSelf()) shown += pane;
        }
        EXPECT_EQ(shown, c.pane);
        UIMgr::Instance()->Close(UIPageId::Challenge);
    }
}

}  // namespace
}  // namespace Morvane
