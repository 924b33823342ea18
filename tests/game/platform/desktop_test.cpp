// The desktop handlers: fixed platform answers, analytics as log lines, and the ad simulation
// canvas, driven as a player at a computer drives it.
#include <gtest/gtest.h>

#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/register_canvas.h"
#include "engine/canvas/ui_assets.h"
#include "engine/canvas/ui_system.h"
#include "game/monetization/ad_fixture.h"
#include "game/monetization/ads_dummy_controller.h"
#include "game/monetization/ads_dummy_handler.h"
#include "game/monetization/ads_full_screen_video_tip_controller.h"
#include "game/monetization/iap_mgr.h"
#include "game/platform/app_manager.h"
#include "support/box_font.h"
#include "support/finger.h"

namespace Morvane::testing {
namespace {

using Tools::AppManager;
using Tools::PlatformChoice;

// Runs the ad, purchase and platform facades with the desktop handlers chosen, and looks at the
// result on a real canvas. A request goes out through AdMgr or a broadcast game event, the dummy
// controller shows a panel, and a test taps the panel's buttons and checks the gold, the UI log
// and the bus. A frame is run between a request and a tap, so that the canvas lists the new
// controls. SetUp chooses the platform before AppManager::Init, and the controller is fetched only
// after that.
class DesktopTest : public AdFixture {
protected:
    void SetUp() override {
        AdFixture::SetUp();
        marrow::RegisterCanvasComponents();
        marrow::UiAssets::SetDefaultFont(&font_);
        // Gives any sprite name a 100 by 100 sprite, made on first use. The addresses handed out
        // must stay valid while further names are added, which std::map guarantees for its
        // elements.
        marrow::UiAssets::SetSpriteLookup([this](std::string_view name) {
            auto [it, added] = sprites_.try_emplace(std::string(name));
            it->second.name = name;
            it->second.size = {100, 100};
            return &it->second;
        });
        marrow::UiSystem::Get().SetScreenSize({720, 1280});
        AppManager::SetPlatformChoice(PlatformChoice::Desktop);
        AppManager::Init();
        AdMgr::Instance();
        controller = Tools::AdsDummyHandler::Instance()->adsDummyController();
        ASSERT_NE(controller, nullptr);
    }
    void TearDown() override {
        // The choice is set through a static call and outlives the fixture, so it goes back to
        // Android for the tests that follow.
        AppManager::SetPlatformChoice(PlatformChoice::Android);
        AdFixture::TearDown();
        // The font and the sprites are members of the fixture and die after TearDown, so the
        // pointers registered in SetUp are dropped while they are still valid.
        marrow::UiAssets::Reset();
    }
    std::vector<marrow::UiControl> Controls() { return marrow::UiSystem::Get().ListControls(); }
    // The pointer returned leads into a static list that the next call replaces, so it must not be
    // kept across calls. The first control whose path ends in pathEnd wins; a longer ending tells
    // apart buttons of the same name, such as the btnClose of two panels.
    const marrow::UiControl* Control(std::string_view pathEnd) {
        static std::vector<marrow::UiControl> listed;
        listed = Controls();
        for (const auto& c : listed) {
            if (c.pathInCanvas.ends_with(pathEnd)) return &c;
        }
        return nullptr;
    }
    // A press and a release on the control whose path ends so, as a finger does it.
    bool Tap(std::string_view pathEnd) {
        const marrow::UiControl* control = Control(pathEnd);
        // No such control gives false and no press, so callers wrap Tap in ASSERT_TRUE.
        if (control == nullptr) return false;
        marrow::testing::TapListed(game->engine->input(), *control, [this] { game->Frame(); });
        return true;
    }
    // An empty reference counts as not shown. Only the panel's own active flag is read, not that
    // of its parents.
    bool Shown(const marrow::Ref<marrow::Object>& panel) { return panel && panel->activeSelf(); }

    Tools::AdsDummyController* controller = nullptr;

private:
    marrow::testing::BoxFont font_;
    std::map<std::string, marrow::Sprite> sprites_;
};

TEST_F(DesktopTest, TheSimulationSitsAboveEveryPageAndSaysWhatItIs) {
    marrow::Object* canvas = game->engine->FindObject("AdsDummyCanvas");
    ASSERT_NE(canvas, nullptr);
    EXPECT_GT(canvas->Get<marrow::Canvas>()->sortingOrder, 3000);
    EXPECT_FALSE(Shown(controller->bannerObject) || Shown(controller->interstitialObject) ||
                 Shown(controller->rewardedVideoObject) || Shown(controller->nativeContainer));
    Messenger::Broadcast(GameEvent::SHOW_INTERSTITIAL, AdMgr::InterSceneId::fail_retry);
    game->Frame();
    const auto texts = marrow::UiSystem::Get().ListTexts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "模拟广告"), texts.end());
}

TEST_F(DesktopTest, EveryVideoCanBeWatchedAndPaysOnlyThroughTheRewardButton) {
    EXPECT_TRUE(Ads().HasVideo());
    AdMgr::RequestVideo(AdMgr::SceneId::free_gold);
    game->Frame();
    EXPECT_TRUE(Shown(controller->rewardedVideoObject));
    // The reward can be taken as soon as the panel shows.
    ASSERT_TRUE(Tap("rewardedVideo/panel/btnGetReward"));
    EXPECT_FALSE(Shown(controller->rewardedVideoObject));
    EXPECT_EQ(Account().gold, 600);
    EXPECT_EQ(ui, std::vector<std::string>{"OnGetGold store"});

    // Closed: nothing, and the panel is gone.
    AdMgr::RequestVideo(AdMgr::SceneId::gift_box);
    game->Frame();
    ASSERT_TRUE(Tap("rewardedVideo/panel/btnClose"));
    EXPECT_FALSE(Shown(controller->rewardedVideoObject));
    game->Run(1);
    // A granted gift_box would be heard on the bus as OpenGiftBox. The extra second run before
    // this check also catches a reward that comes late.
    EXPECT_TRUE(bus->heard.empty());
}

TEST_F(DesktopTest, FullScreenPanelsTakeEveryPressMeantForWhatLiesBeneath) {
    const glm::vec2 corner{20, 640};  // pixels from the bottom-left, beside the panel
    // Nothing lies at this point before the panel opens, so a later hit there can only come from
    // the panel.
    EXPECT_TRUE(marrow::UiSystem::Get().RaycastAll(corner).empty());
    Messenger::Broadcast(GameEvent::SHOW_FULLSCREEN_VIDEO,
                         AdMgr::InterSceneId::settleReward);  // the same panel
    game->Frame();
    const auto hits = marrow::UiSystem::Get().RaycastAll(corner);
    ASSERT_FALSE(hits.empty());
    // The topmost hit is the full-screen object itself, not one of the controls inside it: that
    // object is what catches presses beside the panel.
    EXPECT_EQ(hits.front().object.get(), controller->interstitialObject.get());
    EXPECT_TRUE(marrow::UiSystem::Get().IsPointOverUi(corner));
    ASSERT_TRUE(Tap("interstitial/panel/btnClose"));
    EXPECT_TRUE(marrow::UiSystem::Get().RaycastAll(corner).empty());
}

TEST_F(DesktopTest, BannerAlongEitherEdgeAndNativeAdsInCanvasUnits) {
    controller->ShowBanner(Tools::BannerPos::Top);
    EXPECT_EQ(controller->bannerRectTransform->anchorMin, glm::vec2(0, 1));
    EXPECT_EQ(controller->bannerRectTransform->anchorMax, glm::vec2(1, 1));
    EXPECT_EQ(controller->bannerRectTransform->pivot, glm::vec2(0.5f, 1));
    Messenger::Broadcast(GameEvent::SHOW_BANNER);
    // The banner was at the top a moment ago, so anchorMax.y going from 1 to 0 shows that
    // SHOW_BANNER sets the edge anew instead of keeping the last one.
    EXPECT_EQ(controller->bannerRectTransform->anchorMax, glm::vec2(1, 0));
    EXPECT_TRUE(Shown(controller->bannerObject));
    Messenger::Broadcast(GameEvent::HIDE_BANNER);
    EXPECT_FALSE(Shown(controller->bannerObject));

    marrow::UiSystem::Get().SetScreenSize({1440, 2560});  // canvas scale 2
    // The new scale is needed at once and no frame runs here, so the canvas is refreshed by hand.
    marrow::UiSystem::Get().Refresh();
    ASSERT_FLOAT_EQ(controller->canvas->scaleFactor(), 2);
    // The arguments are width, height, x and y in pixels, and scale 2 halves them with the
    // fraction cut off: 301 becomes 150 and 151 becomes 75. The position 100, 200 becomes 50,
    // -100, the y turned negative because canvas y grows upwards.
    Ads().ShowNative("fail", 301, 151, 100, 200);
    EXPECT_EQ(controller->nativeRectTransform->anchoredPosition, glm::vec2(50, -100));
    EXPECT_EQ(controller->nativeRectTransform->sizeDelta, glm::vec2(150, 75));
    EXPECT_TRUE(Shown(controller->nativeContainer));
    Messenger::Broadcast(GameEvent::HIDE_NATIVE);
    EXPECT_FALSE(Shown(controller->nativeContainer));
}

TEST_F(DesktopTest, PlatformAnswersAtAComputer) {
    EXPECT_EQ(AppManager::GetChannelName(), "oppo");
    EXPECT_TRUE(AppManager::GetSwitchState("showMarket"));
    EXPECT_EQ(AppManager::GetInt("successLimit"), 0);
    EXPECT_EQ(AppManager::GetFloat("time"), 0.0f);
    EXPECT_TRUE(AppManager::GetBool("real_name_certification_switch"));
    EXPECT_FALSE(AppManager::GetBool("other"));
    EXPECT_EQ(AppManager::GetString("levelpack"), "");
    IAPMgr::Instance()->Purchase(IapId::NoAds);  // a desktop purchase succeeds at once
    EXPECT_TRUE(Account().isRemoveAds);
    // This differs from the built-in "$1.99", so the price comes from the desktop handler and not
    // from the fallback in IAPMgr.
    EXPECT_EQ(IAPMgr::Instance()->GetPriceStr(IapId::NoAds), "$2.99");
    AppManager::ExitGame();
    // Leaving is only a request to the engine, so the test process goes on and TearDown still
    // runs.
    EXPECT_TRUE(game->engine->quitRequested());
}

TEST_F(DesktopTest, TheFullScreenTipCallsBackOnceAndHides) {
    marrow::Registry::Add<Tools::AdsFullScreenVideoTipController>();
    auto& tip = game->engine->activeScene().CreateObject("Tip").Add<Tools::AdsFullScreenVideoTipController>();
    int calls = 0;
    tip.Show([&calls] { ++calls; });
    // Time adds up over the three runs: at 1.15 s there is no call yet, at 1.25 s exactly one with
    // the tip still active, and at 1.55 s still one with the tip hidden. The callback thus comes
    // before the tip disappears.
    game->Run(1.15);
    EXPECT_EQ(calls, 0);
    game->Run(0.1);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(tip.object().activeSelf());
    game->Run(0.3);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(tip.object().activeSelf());
}

}  // namespace
}  // namespace Morvane::testing
