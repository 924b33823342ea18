// The battle page's own clocks through the driver: the test stands in for the board (UI messages
// and the blackboard) and taps as the player would. Whole runs are in scenarios_test.cpp.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/animation/animator.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/ui_system.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite.h"
#include "engine/scene/engine.h"
#include "game/core/game_event.h"
#include "game/core/messenger.h"
#include "game/data/black_board.h"
#include "game/data/record_mgr.h"
#include "game/puzzle/level_mgr.h"
#include "game/screens/battle.h"
#include "game/screens/battle_playing.h"
#include "game/screens/level_progress.h"
#include "game/screens/settlement.h"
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

// The progress strip, made from its template on the shown battle page and filled by its UI message.
TEST_F(PagesTest, LevelProgressShowsTheBlockOfTheReachedLevelAndItsCups) {
    using Morvane::ChallengeInfo;
    auto& record = Morvane::RecordMgr::Instance()->Record();
    marrow::Object& strip = marrow::Engine::Current().Instantiate(
        "widgets/level_progress", &UIMgr::Instance()->GetPage(UIPageId::Battle)->object());
    auto* progress = strip.Get<Morvane::UI::LevelProgress>();
    ASSERT_NE(progress, nullptr);
    ASSERT_EQ(progress->itemobjs.size(), 21u);

    auto sprite = [](marrow::Object* o) -> std::string {
        auto* image = o != nullptr ? o->Get<marrow::Image>() : nullptr;
        return image != nullptr && image->sprite != nullptr ? image->sprite->name : "";
    };
    auto shown = [](marrow::Object* o) { return o != nullptr && o->activeSelf(); };
    struct Case {
        int levelNow;
        int slotNow;          // the slot of the reached level
        int states[4];        // of challenges 1 to 4
        const char* cups[3];  // slots 0, 10, 20: the cup's sprite, "" when hidden
    };
    const Case cases[] = {
        // Block 1 has no level 0, so no cup at its first slot; challenges 1 and 2 are locked.
        {7, 7, {}, {"", "lp_cup_unreach", "lp_cup_unreach"}},
        // Block 1 ends on level 20, whose locked cup stands at the reached level.
        {20, 20, {}, {"", "lp_cup_unreach", "lp_cup_now"}},
        // Block 2 covers levels 20 to 40: challenge 2 won, 3 lost, 4 open.
        {25,
         5,
         {ChallengeInfo::kWon, ChallengeInfo::kWon, ChallengeInfo::kLost, ChallengeInfo::kUnlocked},
         {"lp_cup_succ", "lp_cup_fail", "lp_cup_now"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.levelNow);
        for (int id = 1; id <= 4; ++id) record.Challenge().GetChallengeInfo(id).state = c.states[id - 1];
        record.Level().levelNow = c.levelNow;
        UIMgr::Instance()->SendMsg("UpdatePreBattle");
        for (int i = 0; i < 21; ++i) {
            SCOPED_TRACE(i);
            marrow::Object* slot = progress->itemobjs[static_cast<std::size_t>(i)].get();
            ASSERT_NE(slot, nullptr);
            marrow::Object* shortBar = slot->Find("pos/anim/short");
            marrow::Object* longBar = slot->Find("pos/anim/long");
            marrow::Object* cup = slot->Find("pos/anim/long/imageCup");
            const bool cupSlot = i % 10 == 0;
            EXPECT_EQ(shown(longBar), cupSlot);
            EXPECT_EQ(shown(shortBar), !cupSlot);
            if (cupSlot) {
                const std::string want = c.cups[i / 10];
                EXPECT_EQ(shown(cup), !want.empty());
                if (!want.empty()) {
                    EXPECT_EQ(sprite(cup), want);
                }
            }
            marrow::Object* bar = cupSlot ? longBar : shortBar;
            const char* barSprite = i == c.slotNow  ? "lp_bar_now"
                                    : i < c.slotNow ? "lp_bar_succ"
                                                    : "lp_bar_unreach";
            EXPECT_EQ(sprite(bar), barSprite);
            EXPECT_EQ(slot->Find("pos/anim")->Get<marrow::Animator>()->enabled(), i == c.slotNow);
        }
    }
}

// The video record and share buttons are part of both templates and never show.
TEST_F(PagesTest, RecordAndShareButtonsAreHiddenOnTheBattleAndResultPages) {
    auto buttons = [](auto* page) {
        return std::array<marrow::Object*, 2>{
            page->btnDouyinRecord ? &page->btnDouyinRecord->object() : nullptr,
            page->btnDouyinShare ? &page->btnDouyinShare->object() : nullptr};
    };
    auto* battle = dynamic_cast<Morvane::UI::Battle*>(UIMgr::Instance()->GetPage(UIPageId::Battle));
    auto* settlement =
        dynamic_cast<Morvane::UI::Settlement*>(UIMgr::Instance()->GetPage(UIPageId::Settlement));
    ASSERT_NE(battle, nullptr);
    ASSERT_NE(settlement, nullptr);
    for (marrow::Object* b : buttons(battle)) {
        ASSERT_NE(b, nullptr);
        EXPECT_FALSE(b->activeSelf());
        b->SetActive(true);
    }
    for (marrow::Object* b : buttons(settlement)) {
        ASSERT_NE(b, nullptr);
        b->SetActive(true);
    }
    UIMgr::Instance()->Close(UIPageId::Battle);
    UIMgr::Instance()->OpenWindow(UIPageId::Battle);
    for (marrow::Object* b : buttons(battle)) EXPECT_FALSE(b->activeSelf());
    Win(0, 1, 20);
    Run("wait 3");
    ASSERT_TRUE(IsOpen("Settlement"));
    for (marrow::Object* b : buttons(settlement)) EXPECT_FALSE(b->activeSelf());
}

// The star bar's spark bursts once where the marker stands and a new level start clears it; the
// result page's stars burst as they light.
TEST_F(PagesTest, SparksPlayOnceAtTheirPlaceAndLevelStartClearsThem) {
    auto* playing =
        UIMgr::Instance()->GetPage(UIPageId::Battle)->object().GetInChildren<Morvane::UI::BattlePlaying>();
    ASSERT_NE(playing, nullptr);
    ASSERT_TRUE(playing->vfxAdd);
    marrow::ParticleSystem& spark = *playing->vfxAdd;
    UIMgr::Instance()->SendMsg("UpdateBattlePlaying");
    BlackBoard::RopeCountInit = 3;
    BlackBoard::RopeCountLeft = 2;
    UIMgr::Instance()->SendMsg(UIEvent::ON_ROPE_START_RELEASE, 1);
    Run("wait 0.1");
    EXPECT_TRUE(spark.object().activeInHierarchy());
    EXPECT_GT(spark.particleCount(), 0);
    const glm::vec2 at = spark.object().Get<marrow::RectTransform>()->ScreenCenter();
    const glm::vec2 marker = playing->vfxAddPos->ScreenCenter();
    EXPECT_NEAR(at.x, marker.x, 1);
    EXPECT_NEAR(at.y, marker.y, 1);
    Run("wait 1.5");
    EXPECT_EQ(spark.particleCount(), 0);  // one burst, no loop
    EXPECT_TRUE(spark.isStopped());

    UIMgr::Instance()->SendMsg(UIEvent::ON_ROPE_START_RELEASE, 1);
    Run("wait 0.1");
    ASSERT_GT(spark.particleCount(), 0);
    UIMgr::Instance()->SendMsg("UpdateBattlePlaying");  // as at the start of a level
    EXPECT_EQ(spark.particleCount(), 0);
    EXPECT_FALSE(spark.object().activeSelf());

    Win(0, 1, 20);
    Run("wait 2.6");
    ASSERT_TRUE(IsOpen("Settlement"));
    auto* settlement =
        dynamic_cast<Morvane::UI::Settlement*>(UIMgr::Instance()->GetPage(UIPageId::Settlement));
    ASSERT_NE(settlement, nullptr);
    Run("wait 0.65");  // the first star lights 0.55 s after the open
    std::vector<int> bursting;
    for (const auto& star : settlement->paneStars->itemStars) {
        auto* effect = star->Find("star_jiesuan")->Get<marrow::ParticleSystem>();
        ASSERT_NE(effect, nullptr);
        bursting.push_back(effect->particleCount() > 0 ? 1 : 0);
    }
    EXPECT_EQ(bursting, (std::vector<int>{1, 0, 0}));
}

// The bonus wheel's captions are the game config's multipliers; slots beyond the list stay hidden
// and the wheel turns over the list alone.
TEST(BonusWheelTest, CaptionsFollowTheConfiguredMultipliers) {
    const auto assets = std::filesystem::temp_directory_path() /
                        ("dunmarrow_wheel_test_assets_" + std::to_string(::getpid()));
    std::filesystem::create_directories(assets / "configs");
    nlohmann::json config = nlohmann::json::parse(
        std::ifstream(std::filesystem::path(DUNMARROW_SOURCE_ASSETS) / "configs/game_config.json"));
    config["SETTLE_BONUS_LIST"] = {6, 2, 9};
    std::ofstream(assets / "configs/game_config.json") << config.dump();
    dunmarrow::playtest::Options options;
    options.assets = {assets};
    dunmarrow::playtest::Driver driver(options);
    auto run = [&driver](const std::string& line) {
        auto reply = nlohmann::json::parse(driver.Execute(line));
        EXPECT_TRUE(reply.value("ok", false)) << line << ": " << reply.dump();
        return reply;
    };
    run("wait 4");
    BlackBoard::StepLeft = 0;
    BlackBoard::MaxStarLeftStep = 2;
    BlackBoard::SettleStars = 3;
    BlackBoard::SettleStarsNewAdd = 1;
    BlackBoard::GoldInLevel = 20;
    BlackBoard::BattleStateNow = Morvane::BattleState::Over;
    UIMgr::Instance()->SendMsg(UIEvent::START_COUNTDOWN_STEP);
    run("wait 2.6");
    auto* settlement =
        dynamic_cast<Morvane::UI::Settlement*>(UIMgr::Instance()->GetPage(UIPageId::Settlement));
    ASSERT_NE(settlement, nullptr);
    ASSERT_TRUE(settlement->object().activeSelf());
    std::vector<std::string> captions;
    for (const auto& slot : settlement->paneBonus->items) {
        if (!slot->activeSelf()) continue;
        captions.push_back(slot->Find("label")->Get<marrow::Label>()->text);
    }
    EXPECT_EQ(captions, (std::vector<std::string>{"x6", "x2", "x9"}));
    std::set<int> offered;
    for (int i = 0; i < 12; ++i) {
        offered.insert(settlement->paneBonus->GetBonusNow());
        run("wait 0.1");
    }
    EXPECT_EQ(offered, (std::set<int>{6, 2, 9}));
    std::filesystem::remove_all(assets);
}

std::vector<float> flyRates;
void RecordFlyCoin(float rate) {
    flyRates.push_back(rate);
}

// A video reward that comes in after the plain claim still flies its coins; the plain claim pays
// once and the page never pays for the video.
TEST_F(PagesTest, ResultVideoRewardFliesCoinsWhateverTheClaim) {
    auto& account = Morvane::RecordMgr::Instance()->Record().Account();
    Win(0, 1, 20);
    Run("wait 2.6");
    ASSERT_TRUE(IsOpen("Settlement"));
    Run("wait 1.1");
    const std::int64_t before = account.gold;
    flyRates.clear();
    const Callback<void(float)> record(&RecordFlyCoin);
    Messenger::AddListener(Morvane::GameEvent::FLY_COIN, record);
    Run("tap Settlement/bg/paneNewStar/btnOk");
    UIMgr::Instance()->SendMsg(UIEvent::ON_GET_GOLD, std::string("settlement"));
    driver_->Execute("tap Settlement/bg/paneNewStar/btnOk");
    Messenger::RemoveListener(Morvane::GameEvent::FLY_COIN, record);
    EXPECT_EQ(flyRates, (std::vector<float>{1.0f, 2.0f}));
    EXPECT_EQ(account.gold, before + 20);
}

}  // namespace
