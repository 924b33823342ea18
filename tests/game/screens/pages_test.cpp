// The pages through the driver: the board's part is played by the test (UI messages, blackboard,
// page opens), the player's by taps.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "game/core/game_event.h"
#include "game/core/messenger.h"
#include "game/data/black_board.h"
#include "game/data/item_type.h"
#include "game/data/record_mgr.h"
#include "game/monetization/ad_mgr.h"
#include "game/puzzle/level_mgr.h"
#include "game/ui/ui_event.h"
#include "game/ui/ui_mgr.h"
#include "tools/playtest/driver.h"

namespace {

using Morvane::BlackBoard;
using Morvane::GameEvent;
using Morvane::UIEvent;
using Morvane::UIMgr;
using Morvane::UIPageId;

// What the pages asked of the rest of the game.
struct Heard {
    static inline int restarts = 0, jumps = 0, addSteps = 0, loadMaps = 0, loadLevels = 0;
    static inline std::vector<std::pair<int, bool>> items;
    static void Restart() { ++restarts; }
    static void Jump() { ++jumps; }
    static void AddStep(int steps) { addSteps += steps; }
    static void LoadMap(bool) { ++loadMaps; }
    static void LoadLevel(int, int) { ++loadLevels; }
    static void UseItem(int index, bool byVideo) { items.emplace_back(index, byVideo); }
};

class PagesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The map scene is another part's: an empty one stands in for it.
        static const std::filesystem::path assets = [] {
            const auto dir = std::filesystem::temp_directory_path() / "dunmarrow_pages_test_assets";
            std::filesystem::create_directories(dir / "scenes");
            std::ofstream(dir / "scenes" / "Map.json") << R"({"objects": []})";
            return dir;
        }();
        dunmarrow::playtest::Options options;
        options.assets = {assets};
        driver_ = std::make_unique<dunmarrow::playtest::Driver>(options);
        Run("wait 4");  // the splash leads to the battle page on a first launch
        SetLevel(1, 0, 0);
        // A video is always there and is watched to its end at once.
        Morvane::AdMgr::Instance()->isRemoveAllAds = true;
        Heard::restarts = Heard::jumps = Heard::addSteps = Heard::loadMaps = Heard::loadLevels = 0;
        Heard::items.clear();
        Messenger::AddListener(GameEvent::RESTART_LEVEL, Callback<void()>(&Heard::Restart));
        Messenger::AddListener(GameEvent::JUMP_LEVEL, Callback<void()>(&Heard::Jump));
        Messenger::AddListener(GameEvent::ADD_STEP, Callback<void(int)>(&Heard::AddStep));
        Messenger::AddListener(GameEvent::LOAD_MAP, Callback<void(bool)>(&Heard::LoadMap));
        Messenger::AddListener(GameEvent::LOAD_LEVEL, Callback<void(int, int)>(&Heard::LoadLevel));
        Messenger::AddListener(GameEvent::USE_ITEM, Callback<void(int, bool)>(&Heard::UseItem));
        BlackBoard::BattleStateNow = Morvane::BattleState::Playing;
        BlackBoard::MaxStep = 6;
        BlackBoard::StepLeft = 3;
        BlackBoard::MaxStarLeftStep = 2;
    }
    void TearDown() override { driver_.reset(); }

    static void SetLevel(int index, int mode, int challengeMode) {
        Morvane::LevelMgr* level = Morvane::LevelMgr::Instance();
        level->levelIndex = index;
        level->levelMode = mode;
        level->challengeMode = challengeMode;
    }

    nlohmann::json Run(const std::string& line) {
        auto reply = nlohmann::json::parse(driver_->Execute(line));
        EXPECT_TRUE(reply.value("ok", false)) << line << ": " << reply.dump();
        return reply;
    }
    // A tap that may land on a control that no longer does anything.
    void TapAgain(const std::string& line) { driver_->Execute(line); }
    bool Refused(const std::string& line) {
        return !nlohmann::json::parse(driver_->Execute(line)).value("ok", false);
    }
    std::vector<std::string> Pages() { return Run("state")["pages"].get<std::vector<std::string>>(); }
    bool IsOpen(const std::string& page) {
        auto pages = Pages();
        return std::find(pages.begin(), pages.end(), page) != pages.end();
    }
    bool HasControl(const std::string& suffix) {
        const nlohmann::json state = Run("state");
        for (const auto& c : state["controls"]) {
            const std::string path = c["path"];
            if (path.size() >= suffix.size() &&
                path.compare(path.size() - suffix.size(), suffix.size(), suffix) == 0) {
                return true;
            }
        }
        return false;
    }
    static std::int64_t Gold() { return Morvane::RecordMgr::Instance()->Record().Account().gold; }
    static void Send(const char* message) { UIMgr::Instance()->SendMsg(message); }
    static void Win(int stepsLeft, int newStars, std::int64_t gold) {
        BlackBoard::StepLeft = stepsLeft;
        BlackBoard::SettleStars = 3;
        BlackBoard::SettleStarsNewAdd = newStars;
        BlackBoard::GoldInLevel = gold;
        BlackBoard::BattleStateNow = Morvane::BattleState::Over;
        Send(UIEvent::START_COUNTDOWN_STEP);
    }

    std::unique_ptr<dunmarrow::playtest::Driver> driver_;
};

TEST_F(PagesTest, WinHandsOverToTheResultPageOnTime) {
    struct Case {
        int steps;
        double before, after;  // s after the win message: still battle, then the result page
    };
    for (const Case c : {Case{3, 3.45, 3.65}, Case{0, 2.45, 2.65}}) {
        SCOPED_TRACE(c.steps);
        UIMgr::Instance()->OpenWindow(UIPageId::Battle);
        Win(c.steps, 1, 20);
        Run("wait " + std::to_string(c.before));
        EXPECT_TRUE(IsOpen("Battle"));
        EXPECT_FALSE(IsOpen("Settlement"));
        Run("wait " + std::to_string(c.after - c.before));
        EXPECT_FALSE(IsOpen("Battle"));
        EXPECT_TRUE(IsOpen("Settlement"));
        UIMgr::Instance()->Close(UIPageId::Settlement);
    }
}

TEST_F(PagesTest, PlainClaimPaysOnceAndLoadsTheMap) {
    Win(2, 2, 40);
    Run("wait 3.7");
    ASSERT_TRUE(IsOpen("Settlement"));
    EXPECT_FALSE(HasControl("btnNext"));
    EXPECT_FALSE(HasControl("paneNewStar/btnOk"));  // shows after 1 s
    Run("wait 1.1");
    Run("tap paneNewStar/btnOk");
    // The coins are flying: the claim buttons take no second payment.
    TapAgain("tap paneNewStar/btnOk");
    TapAgain("tap paneNewStar/btnAd");
    EXPECT_EQ(Gold(), 40);
    Run("wait 2.5");
    EXPECT_FALSE(IsOpen("Settlement"));
    EXPECT_EQ(Heard::loadMaps, 1);
    EXPECT_EQ(Gold(), 40);
}

TEST_F(PagesTest, VideoClaimPaysTheWheelsMultiplierOnce) {
    Win(0, 3, 60);
    Run("wait 2.7");
    ASSERT_TRUE(IsOpen("Settlement"));
    Run("wait 1.1");
    Run("tap paneNewStar/btnAd");
    const std::int64_t paid = Gold();
    EXPECT_TRUE(paid >= 2 * 60 && paid <= 5 * 60 && paid % 60 == 0) << paid;
    TapAgain("tap paneNewStar/btnAd");
    TapAgain("tap paneNewStar/btnOk");
    Run("wait 2.5");
    EXPECT_FALSE(IsOpen("Settlement"));
    EXPECT_EQ(Gold(), paid);
    EXPECT_EQ(Heard::loadMaps, 1);
}

TEST_F(PagesTest, VideoClaimThroughTheSimulatedVideoPaysOnlyAtItsEnd) {
    Morvane::AdMgr::Instance()->isRemoveAllAds = false;
    Win(0, 1, 20);
    Run("wait 3.7");
    ASSERT_TRUE(IsOpen("Settlement"));
    Run("tap paneNewStar/btnAd");
    EXPECT_EQ(Gold(), 0);
    EXPECT_FALSE(HasControl("paneNewStar/btnOk"));  // the video lies over the page
    Run("wait 5.2");
    Run("tap rewardedVideo/panel/btnGetReward");
    const std::int64_t paid = Gold();
    EXPECT_TRUE(paid >= 2 * 20 && paid <= 5 * 20) << paid;
    Run("wait 2.5");
    EXPECT_FALSE(IsOpen("Settlement"));
    EXPECT_EQ(Gold(), paid);
}

TEST_F(PagesTest, NoNewStarOffersOnlyNext) {
    Win(0, 0, 0);
    Run("wait 3.8");
    ASSERT_TRUE(IsOpen("Settlement"));
    EXPECT_TRUE(HasControl("bg/btnNext"));
    EXPECT_FALSE(HasControl("btnOk"));
    EXPECT_FALSE(HasControl("btnAd"));
    Run("tap bg/btnNext");
    EXPECT_TRUE(Refused("tap bg/btnNext"));
    EXPECT_FALSE(IsOpen("Settlement"));
    EXPECT_EQ(Heard::loadMaps, 1);
    EXPECT_EQ(Gold(), 0);
}

TEST_F(PagesTest, OutOfStepsReviveOrGiveUpThenRetry) {
    UIMgr::Instance()->OpenWindow(UIPageId::AddStep);
    Run("wait 0.2");
    EXPECT_FALSE(HasControl("AddStep/bg/btnOk"));
    Run("tap AddStep/bg/btnAd");
    EXPECT_EQ(Heard::addSteps, 3);
    EXPECT_FALSE(IsOpen("AddStep"));  // the board took the steps and closed the page
    UIMgr::Instance()->OpenWindow(UIPageId::AddStep);
    Run("wait 3.6");
    ASSERT_TRUE(HasControl("AddStep/bg/btnOk"));
    Run("tap AddStep/bg/btnOk");
    EXPECT_FALSE(IsOpen("AddStep"));
    ASSERT_TRUE(IsOpen("SettlementFail"));
    EXPECT_TRUE(IsOpen("Battle"));
    // The dialog keeps taps from the battle page under it.
    EXPECT_FALSE(HasControl("btnSetting"));
    Run("tap SettlementFail/bg/btnOk");
    EXPECT_TRUE(Refused("tap SettlementFail/bg/btnOk"));
    EXPECT_FALSE(IsOpen("SettlementFail"));
    EXPECT_EQ(Heard::restarts, 1);
}

TEST_F(PagesTest, RestartIsFreeOnceThenByVideoAndSkipIsByVideo) {
    Send(UIEvent::START_PLAYING);
    Run("wait 0.6");  // the skip button slides in
    Run("tap btnReset");
    EXPECT_EQ(Heard::restarts, 1);
    Send(UIEvent::UPDATE_BATTLEPLAYING);
    Run("tap btnReset");  // the second restart is paid by a video, whose reward restarts
    EXPECT_EQ(Heard::restarts, 2);
    Run("wait 0.6");
    Run("tap btnJump");
    EXPECT_EQ(Heard::jumps, 1);
}

TEST_F(PagesTest, ItemsAreUsedFromStockOrByVideo) {
    SetLevel(3, 0, 0);
    auto& items = Morvane::RecordMgr::Instance()->Record().Item();
    items.items[std::string(Morvane::ItemTypeName(Morvane::ItemType::Scissors))] = 2;
    BlackBoard::CanAddPed = true;
    BlackBoard::CanUndo = false;
    Send(UIEvent::START_PLAYING);
    Run("wait 0.3");
    Run("tap item0/btnItem");
    Run("tap item1/btnAd");
    EXPECT_TRUE(Refused("tap item2/btnAd"));  // nothing to undo yet
    BlackBoard::CanUndo = true;
    Run("wait 0.3");
    Run("tap item2/btnAd");
    const std::vector<std::pair<int, bool>> expected = {{0, false}, {1, true}, {2, true}};
    EXPECT_EQ(Heard::items, expected);
}

TEST_F(PagesTest, ChallengeWinFirstAndRepeated) {
    SetLevel(1, 1, 0);
    BlackBoard::ChallengeFirstWin = true;
    UIMgr::Instance()->Close(UIPageId::Battle);
    UIMgr::Instance()->OpenWindow(UIPageId::ChallengeSettlement);
    Run("wait 0.2");
    EXPECT_FALSE(HasControl("btnNext"));
    Run("wait 1.1");
    Run("tap paneFirst/btnOk");
    TapAgain("tap paneFirst/btnOk");
    Run("wait 2.5");
    EXPECT_FALSE(IsOpen("ChallengeSettlement"));
    EXPECT_EQ(Heard::loadMaps, 1);
    // The plain claim ends in a full-screen video, simulated at a computer.
    ASSERT_TRUE(HasControl("AdsDummyCanvas/interstitial/panel/btnClose"));
    Run("tap AdsDummyCanvas/interstitial/panel/btnClose");

    BlackBoard::ChallengeFirstWin = false;
    UIMgr::Instance()->OpenWindow(UIPageId::ChallengeSettlement);
    Run("wait 1.5");
    EXPECT_FALSE(HasControl("btnOk"));
    EXPECT_FALSE(HasControl("btnAd"));
    Run("tap btnNext");
    EXPECT_TRUE(Refused("tap btnNext"));
    EXPECT_EQ(Heard::loadMaps, 2);
}

// The replay loads the challenge for real: challenge 1 has a step limit, so no clock pauses the game.
TEST_F(PagesTest, ChallengeLossBackToMapOrReplayByVideo) {
    SetLevel(1, 1, 0);
    UIMgr::Instance()->Close(UIPageId::Battle);
    UIMgr::Instance()->OpenWindow(UIPageId::ChallengeSettlementFail);
    Run("tap ChallengeSettlementFail/bg/btnAd");
    EXPECT_EQ(Heard::loadLevels, 1);
    EXPECT_FALSE(IsOpen("ChallengeSettlementFail"));
    UIMgr::Instance()->OpenWindow(UIPageId::ChallengeSettlementFail);
    Run("wait 1.3");
    Run("tap ChallengeSettlementFail/bg/btnOk");
    EXPECT_EQ(Heard::loadMaps, 1);
}

TEST_F(PagesTest, TimedChallengeWaitsForTheTapAndCountsDown) {
    SetLevel(1, 1, 1);
    BlackBoard::TimeLeft = 65;
    UIMgr::Instance()->Close(UIPageId::Battle);
    UIMgr::Instance()->OpenWindow(UIPageId::Battle);
    Run("wait 1");
    auto texts = Run("state")["texts"].get<std::vector<std::string>>();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "1:5"), texts.end());  // unpadded minutes:seconds
    Run("tap btnCd");
    Run("wait 5.1");
    Run("wait 2");
    texts = Run("state")["texts"].get<std::vector<std::string>>();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "1:3"), texts.end());
}

}  // namespace
