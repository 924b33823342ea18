#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/stage/stage.h"
#include "game/core/game_event.h"
#include "game/core/messenger.h"
#include "game/core/statics.h"
#include "game/ui/coin_fly_box_2d.h"
#include "game/ui/register_ui.h"
#include "game/ui/ui_mgr.h"
#include "support/blank_pages.h"
#include "support/test_engine.h"

namespace {

using Morvane::GameEvent;
using Morvane::UIMgr;
using Morvane::UIPageId;
using Morvane::UI::CoinFlyBox2D;

// A shown result page: writes down the coin messages it takes, in order.
class CoinPage : public Morvane::UI::UIBasePage {
public:
    static constexpr std::string_view kTypeName = "Test.CoinPage";
    static void Describe(marrow::Describer<CoinPage>& d) {
        d.Message("OnFirstCoinFlyOver", &CoinPage::OnFirstCoinFlyOver)
            .Message("OnCoinFlyOver", &CoinPage::OnCoinFlyOver);
    }
    void OnFirstCoinFlyOver() { heard.emplace_back("first"); }
    void OnCoinFlyOver() { heard.emplace_back("over"); }
    std::vector<std::string> heard;

protected:
    void Awake() override {}
};

int g_vibrations = 0;
void CountVibration() {
    ++g_vibrations;
}

// The result pages close on the last coin's "OnCoinFlyOver" and start their counters on the first
// coin's "OnFirstCoinFlyOver": the burst must count its real flights exactly.
class CoinBurstTest : public ::testing::Test {
protected:
    void SetUp() override {
        Morvane::GameStatics::ResetAll();
        marrow::RegisterEngineComponents();
        Morvane::RegisterUiComponents();
        marrow::Registry::Add<CoinPage>();
        marrow::Object& root = t.engine->activeScene().CreateObject("UIRoot");
        root.SetActive(false);
        auto& ui = root.Add<UIMgr>();
        ui.pageTemplates2.assign(Morvane::kPageCount, nullptr);
        ui.pageTemplates2[static_cast<std::size_t>(UIPageId::Settlement) - 1] =
            &t.engine->assets().GetTemplate("pages/coin_page");
        marrow::testing::FillBlankPages(ui.pageTemplates2);
        root.SetActive(true);
        page = static_cast<CoinPage*>(ui.OpenWindow(UIPageId::Settlement));
        box = &t.engine->activeScene().CreateObject("box").Add<CoinFlyBox2D>();
        box->coin = &t.engine->assets().GetTemplate("widgets/coin");
        g_vibrations = 0;
        Messenger::AddListener(GameEvent::VIBRATE, Callback<void()>(&CountVibration));
    }
    void TearDown() override {
        t.engine.reset();  // the box lets go of the bus before the bus is cleared
        Morvane::GameStatics::ResetAll();
    }

    marrow::testing::TestEngine t{{UI_FIXTURES}};
    CoinPage* page = nullptr;
    CoinFlyBox2D* box = nullptr;
};

TEST_F(CoinBurstTest, EveryCoinLandsOnceAndTheFirstAndLastLandingsAreAnnounced) {
    struct Case {
        int drawn;  // min = max: the count before the rate
        float rate;
        int coins;
        std::vector<std::string> heard;
    };
    const Case cases[] = {
        {1, 1.0f, 1, {"over", "first"}},  // one coin is the last and the first
        {3, 1.0f, 3, {"first", "over"}},
        {11, 1.5f, 17, {"first", "over"}},  // ceil(16.5)
        {2, 1.0f, 2, {"first", "over"}},    // reuses coins of the earlier bursts
        {10, 0.0f, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.coins);
        page->heard.clear();
        g_vibrations = 0;
        box->min = box->max = c.drawn;
        Messenger::Broadcast(GameEvent::FLY_COIN, c.rate);
        EXPECT_EQ(box->countTotal, c.coins);
        t.Run(1.0);  // the latest coin leaves within 0.45 s and flies 0.5 s
        EXPECT_EQ(page->heard, c.heard);
        EXPECT_EQ(g_vibrations, c.coins);
        EXPECT_EQ(box->countFlying, 0);
    }
    EXPECT_EQ(box->coinObjs.size(), 17u);
}

TEST_F(CoinBurstTest, AHiddenBoxMissesTheBurst) {
    box->object().SetActive(false);
    Messenger::Broadcast(GameEvent::FLY_COIN, 1.0f);
    t.Run(1.0);
    EXPECT_TRUE(page->heard.empty());
    EXPECT_TRUE(box->coinObjs.empty());
}

}  // namespace
