// The battle page's own clocks through the driver: the test stands in for the board (UI messages
// and the blackboard) and taps as the player would. Whole runs are in scenarios_test.cpp.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "game/data/black_board.h"
#include "game/puzzle/level_mgr.h"
#include "game/ui/ui_event.h"
#include "game/ui/ui_mgr.h"
#include "tools/playtest/driver.h"

namespace {

using Morvane::BlackBoard;
using Morvane::UIEvent;
using Morvane::UIMgr;
using Morvane::UIPageId;

class PagesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The map scene is not under test here: an empty one stands in for it.
        static const std::filesystem::path assets = [] {
            auto dir = std::filesystem::temp_directory_path() /
                       ("dunmarrow_pages_test_assets_" + std::to_string(::getpid()));
            std::filesystem::create_directories(dir / "scenes");
            std::ofstream(dir / "scenes" / "Map.json") << R"({"objects": []})";
            return dir;
        }();
        dunmarrow::playtest::Options options;
        options.assets = {assets};
        driver_ = std::make_unique<dunmarrow::playtest::Driver>(options);
        Run("wait 4");  // the splash leads to the battle page on a first launch
        SetLevel(1, 0, 0);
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
    bool IsOpen(const std::string& page) {
        const nlohmann::json pages = Run("state")["pages"];
        return std::find(pages.begin(), pages.end(), page) != pages.end();
    }
    bool ShowsText(const std::string& text) {
        const nlohmann::json texts = Run("state")["texts"];
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
    static void Win(int stepsLeft, int newStars, std::int64_t gold) {
        BlackBoard::StepLeft = stepsLeft;
        BlackBoard::SettleStars = 3;
        BlackBoard::SettleStarsNewAdd = newStars;
        BlackBoard::GoldInLevel = gold;
        BlackBoard::BattleStateNow = Morvane::BattleState::Over;
        UIMgr::Instance()->SendMsg(UIEvent::START_COUNTDOWN_STEP);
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

TEST_F(PagesTest, TimedChallengeWaitsForTheTapAndCountsDown) {
    SetLevel(1, 1, 1);
    BlackBoard::TimeLeft = 65;
    UIMgr::Instance()->Close(UIPageId::Battle);
    UIMgr::Instance()->OpenWindow(UIPageId::Battle);
    Run("wait 1");
    EXPECT_TRUE(ShowsText("1:5"));  // unpadded minutes:seconds
    EXPECT_TRUE(ShowsText("5"));    // the start count-down waits for the tap
    Run("tap btnCd");
    Run("wait 2.1");
    EXPECT_TRUE(ShowsText("3"));
    EXPECT_TRUE(ShowsText("1:5"));  // the clock runs only once the count-down is over
    Run("wait 5");
    EXPECT_TRUE(ShowsText("1:3"));
}

}  // namespace
