// The ad policy: what each rewarded scene grants, the gates, the banner and idle timers and the
// free-gold cooldown, against fake handlers.
#include "game/monetization/ad_mgr.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "ad_fixture.h"
#include "game/core/game_define.h"
#include "game/data/game_config_mgr.h"
#include "game/data/level_data.h"
#include "game/data/record_mgr.h"
#include "game/meta/gacha_mgr.h"
#include "game/meta/treasure_mgr.h"
#include "game/puzzle/level_mgr.h"

namespace Morvane::testing {
namespace {

using Scene = AdMgr::SceneId;
using Inter = AdMgr::InterSceneId;

// Installs the fakes and then empties the call list, so whatever installing them produced is not
// counted in the comparisons.
class AdMgrTest : public AdFixture {
protected:
    void SetUp() override {
        AdFixture::SetUp();
        InstallFakes();
        ads->calls.clear();
    }
    // Reads the refresh counter of the current level. The key follows levelIndex: at index 7 it is
    // RefreshTimes_0_7, and at index 2 it is RefreshTimes_0_2.
    int RefreshCount() {
        return RecordMgr::Instance()->Record().Statistics().GetAnalyticsData(
            "RefreshTimes_0_" + std::to_string(levels().levelIndex));
    }
};

// One rewarded scene with everything its reward may touch. The test compares all three outcomes
// for each row, so an empty list means that nothing may arrive there.
struct RewardCase {
    Scene scene;
    // The multiplier for settle_triple and the level for play_challenge. The other scenes leave it
    // empty.
    std::optional<int> payload;
    std::int64_t gold;             // gold the reward adds
    std::vector<std::string> bus;  // reward events on the bus
    std::vector<std::string> ui;   // UI messages
};

TEST_F(AdMgrTest, EachRewardedSceneGrantsItsRewardOnceAndNothingWhenClosed) {
    // The base of the settlement reward: 40 gold times the payload of 3 gives the 120 in the first
    // row.
    BlackBoard::GoldInLevel = 40;
    auto challenge = std::make_unique<LevelData>();
    challenge->reward = 150;
    // The list is rebuilt with a null first entry and the challenge second. Level index 2 must
    // therefore read position 1, because levels count from 1 and the list from 0.
    GameConfigMgr::Instance()->LeveDatasChallenge.clear();
    GameConfigMgr::Instance()->LeveDatasChallenge.push_back(nullptr);
    GameConfigMgr::Instance()->LeveDatasChallenge.push_back(std::move(challenge));

    // The item scenes pass the item numbers 0, 1 and 2, and the trailing true says that a video
    // paid for them. play_challenge loads its payload, level 4, in mode 1.
    const std::vector<RewardCase> cases = {
        {Scene::settle_triple, 3, 120, {}, {"OnGetGold settlement"}},
        {Scene::gift_box, {}, 0, {"OpenGiftBox"}, {}},
        {Scene::free_gold, {}, 600, {}, {"OnGetGold store"}},
        {Scene::add_step, {}, 0, {"AddStep 3"}, {}},
        {Scene::jump_level, {}, 0, {"JumpLevel"}, {}},
        {Scene::play_challenge, 4, 0, {"LoadLevel 4 1"}, {"OnAdChallengeReplay"}},
        {Scene::challenge_double, {}, 150, {}, {"OnGetGold challenge_settlement"}},
        {Scene::challenge_free_gold, {}, 600, {}, {}},
        {Scene::refresh, {}, 0, {"ReStartLevel"}, {}},
        {Scene::gacha, {}, 0, {"StartGacha true"}, {}},
        {Scene::item_scissors, {}, 0, {"UseItem 0 true"}, {}},
        {Scene::item_ped, {}, 0, {"UseItem 1 true"}, {}},
        {Scene::item_undo, {}, 0, {"UseItem 2 true"}, {}},
    };
    levels().levelIndex = 2;  // challenge_double pays the second challenge's reward
    for (const RewardCase& c : cases) {
        const std::string name(AdMgr::SceneName(c.scene));
        SCOPED_TRACE(name);
        // Gold is not reset between rows, so each is measured from its own start. The balance runs
        // 120, 720, 870 and 1470 over the four scenes that pay.
        const std::int64_t gold = Account().gold;
        ads->calls.clear();
        bus->heard.clear();
        ui.clear();

        // A video that is closed unwatched grants nothing.
        AdMgr::RequestVideo(c.scene, c.payload);
        // The handler is given the scene's name as the id, so the enum name and the ad id have to
        // stay the same word.
        EXPECT_EQ(ads->calls, std::vector<std::string>{"ShowRewardVideo " + name});
        game->Frame();
        EXPECT_TRUE(bus->heard.empty());
        EXPECT_TRUE(ui.empty());
        EXPECT_EQ(Account().gold, gold);

        // Asked again and watched: the reward, once; a second watched message finds no callback.
        const int refreshes = RefreshCount();
        // The new request replaces the callback left over from the unwatched one, so the reward
        // comes once and not twice.
        AdMgr::RequestVideo(c.scene, c.payload);
        ads->video.Watched();
        ads->video.Watched();
        EXPECT_EQ(Account().gold, gold + c.gold);
        EXPECT_EQ(bus->heard, c.bus);
        EXPECT_EQ(ui, c.ui);
        // The refresh scene alone raises the level's counter, by one per watched video. The
        // unwatched request came before the first reading.
        EXPECT_EQ(RefreshCount(), refreshes + (c.scene == Scene::refresh ? 1 : 0));
    }
}

// There is room for one waiting callback. The request for gift_box replaces the one for free_gold,
// so watching grants the gift box and the gold stays at 0.
TEST_F(AdMgrTest, OnlyTheLastRequestedSceneIsGrantedAndAPayloadIsNeeded) {
    AdMgr::RequestVideo(Scene::free_gold);
    AdMgr::RequestVideo(Scene::gift_box);
    ads->video.Watched();
    EXPECT_EQ(bus->heard, std::vector<std::string>{"OpenGiftBox"});
    EXPECT_EQ(Account().gold, 0);

    // settle_triple and play_challenge without a payload grant nothing.
    bus->heard.clear();
    AdMgr::RequestVideo(Scene::settle_triple);
    ads->video.Watched();
    AdMgr::RequestVideo(Scene::play_challenge);
    ads->video.Watched();
    EXPECT_TRUE(bus->heard.empty());
    EXPECT_TRUE(ui.empty());
}

// One gate combined with one kind of request. set closes the gate, request asks for the ad, and
// the rest says what must come of it. The name appears in the failure message.
struct GateCase {
    const char* name;
    std::function<void(AdMgr&)> set;
    std::function<void(AdMgr&)> request;
    std::vector<std::string> reaches;  // what the ad handler receives
    // Stays 0 unless the policy skips the video and pays the 600 gold straight away.
    std::int64_t gold = 0;             // free_gold granted at once
};

TEST_F(AdMgrTest, GatesStopEachKindOfRequest) {
    // Videos are asked for by a direct call and the other kinds over the bus, so these rows also
    // check that the policy listens to those events.
    const auto video = [](AdMgr&) { AdMgr::RequestVideo(Scene::free_gold); };
    const auto inter = [](AdMgr&) { Messenger::Broadcast(GameEvent::SHOW_INTERSTITIAL, Inter::fail_retry); };
    const auto full = [](AdMgr&) {
        Messenger::Broadcast(GameEvent::SHOW_FULLSCREEN_VIDEO, Inter::settleReward);
    };
    const auto banner = [](AdMgr&) { Messenger::Broadcast(GameEvent::SHOW_BANNER); };
    const auto native = [](AdMgr&) { Messenger::Broadcast(GameEvent::SHOW_NATIVE, std::string("fail")); };
    const auto hides = [](AdMgr&) {
        Messenger::Broadcast(GameEvent::HIDE_BANNER);
        Messenger::Broadcast(GameEvent::HIDE_NATIVE);
    };
    const auto noAd = [](AdMgr&) { GameDefine::NOAD_MODE = true; };
    // The chained assignment sets both flags. The second one matters in combination with the
    // first, and turns a refused video into a reward granted at once.
    const auto noAdButVideo = [](AdMgr&) { GameDefine::NOAD_MODE = GameDefine::NOAD_BUT_VIDEO_MODE = true; };
    const auto removeAds = [](AdMgr& a) { a.isRemoveAds = true; };
    const auto removeAll = [](AdMgr& a) { a.isRemoveAllAds = true; };
    const auto noBanner = [](AdMgr& a) { a.isNoBanner = true; };
    const auto hideAds = [](AdMgr&) { Tools::AdsManager::HideAds = true; };
    const auto nothing = [](AdMgr&) {};
    // With no ads a video request is refused, but with all ads removed it pays at once.
    // isRemoveAds stops interstitials, full-screen videos, banners and native ads but leaves
    // rewarded videos alone, and isRemoveAllAds on its own does not stop interstitials or banners.
    // Hide requests pass even when ads are off, so an ad already on screen can still be taken
    // down.
    const std::vector<GateCase> cases = {
        {"video", nothing, video, {"ShowRewardVideo free_gold"}},
        {"video, no ads", noAd, video, {}},
        {"video, no ads but videos", noAdButVideo, video, {}, 600},
        {"video, ads removed", removeAds, video, {"ShowRewardVideo free_gold"}},
        {"video, all ads removed", removeAll, video, {}, 600},
        {"video, facade hides ads", hideAds, video, {"ShowRewardVideo free_gold"}},
        {"interstitial", nothing, inter, {"ShowInterstitial fail_retry"}},
        {"interstitial, no ads", noAd, inter, {}},
        {"interstitial, ads removed", removeAds, inter, {}},
        {"interstitial, all ads removed", removeAll, inter, {"ShowInterstitial fail_retry"}},
        {"interstitial, facade hides ads", hideAds, inter, {}},
        {"full-screen video", nothing, full, {"ShowFullScreenVideo settleReward"}},
        {"full-screen video, ads removed", removeAds, full, {}},
        {"banner", nothing, banner, {"ShowBanner main Bottom"}},
        {"banner, no ads", noAd, banner, {}},
        {"banner, ads removed", removeAds, banner, {}},
        {"banner, no banner", noBanner, banner, {}},
        {"banner, all ads removed", removeAll, banner, {"ShowBanner main Bottom"}},
        {"native", nothing, native, {"ShowNativeAd fail 86 409 547 384"}},
        {"native, ads removed", removeAds, native, {}},
        {"native, no banner", noBanner, native, {"ShowNativeAd fail 86 409 547 384"}},
        {"hides, no ads", noAd, hides, {"HideBanner", "HideNativeAd"}},
        {"hides, ads removed", removeAds, hides, {"HideBanner", "HideNativeAd"}},
    };
    for (const GateCase& c : cases) {
        SCOPED_TRACE(c.name);
        AdMgr& a = Ads();
        // The policy and the static flags outlive a row, so every gate is opened again before the
        // next one is closed.
        a.isRemoveAds = a.isRemoveAllAds = a.isNoBanner = false;
        GameDefine::NOAD_MODE = GameDefine::NOAD_BUT_VIDEO_MODE = false;
        Tools::AdsManager::HideAds = false;
        // Starting from 0 lets the row's gold be compared as a balance and not as a difference.
        Account().gold = 0;
        ads->calls.clear();
        c.set(a);
        c.request(a);
        EXPECT_EQ(ads->calls, c.reaches);
        EXPECT_EQ(Account().gold, c.gold);
    }
    GameDefine::NOAD_MODE = GameDefine::NOAD_BUT_VIDEO_MODE = false;
}

// With all ads removed the reward is granted without a video, so the answer is yes even while the
// host has none ready. Otherwise the host decides.
TEST_F(AdMgrTest, HasVideoAsksTheHostUnlessAllAdsAreRemoved) {
    ads->ready = false;
    EXPECT_FALSE(Ads().HasVideo());
    Ads().isRemoveAllAds = true;
    EXPECT_TRUE(Ads().HasVideo());
    ads->ready = true;
    Ads().isRemoveAllAds = false;
    EXPECT_TRUE(Ads().HasVideo());
}

// The bus request carries just a name, and the policy supplies that name's rectangle. The direct
// call takes width and height before the position, while the handler receives x and y first: 300,
// 200, 10, 20 arrives as 10 20 300 200.
TEST_F(AdMgrTest, NativeAdRectangles) {
    Messenger::Broadcast(GameEvent::SHOW_NATIVE, std::string("addstep"));
    Ads().ShowNative("fail", 300, 200, 10, 20);  // size first, position last
    EXPECT_EQ(ads->calls, (std::vector<std::string>{"ShowNativeAd addstep 86 947 547 256",
                                                    "ShowNativeAd fail 10 20 300 200"}));
}

// Counts whole-line matches, so idle interstitials that land in the same list during long runs do
// not change a banner count.
int Count(const std::vector<std::string>& calls, const std::string& call) {
    return static_cast<int>(std::count(calls.begin(), calls.end(), call));
}

TEST_F(AdMgrTest, TheBannerComesBackEveryThirtySecondsOnceShown) {
    const std::string banner = "ShowBanner main Bottom";
    game->Run(100);
    EXPECT_EQ(Count(ads->calls, banner), 0) << "no re-request before a first banner";

    Messenger::Broadcast(GameEvent::SHOW_BANNER);
    EXPECT_EQ(Count(ads->calls, banner), 1);
    // Stops just short of the 30 seconds. The next 0.2 carries the time to 30.1, past the mark,
    // with slack for the frame step.
    game->Run(29.9);
    EXPECT_EQ(Count(ads->calls, banner), 1);
    game->Run(0.2);
    EXPECT_EQ(Count(ads->calls, banner), 2);

    // A page that forbids the banner skips the re-requests that fall while it is open.
    Ads().isNoBanner = true;
    // Long enough to cross the next 30-second mark, so the unchanged count shows that a request
    // was due and was held back.
    game->Run(30);
    EXPECT_EQ(Count(ads->calls, banner), 2);
    Ads().isNoBanner = false;
    // An explicit request is answered without waiting for the timer.
    Messenger::Broadcast(GameEvent::SHOW_BANNER);
    EXPECT_EQ(Count(ads->calls, banner), 3) << "back at once";

    // The timer runs on game time: paused, nothing comes.
    game->engine->SetTimeScale(0);
    game->Run(60);
    EXPECT_EQ(Count(ads->calls, banner), 3);
}

TEST_F(AdMgrTest, SixtySecondsWithoutATouchAskForTheIdleInterstitial) {
    const std::string hangup = "ShowInterstitial hangup";
    Ads();
    game->Run(59.8);
    // Without this press the request would come within the next run. With it, that run ends 59.8
    // seconds after the touch and nothing is asked for.
    Press();  // at 59.9 s: the count starts again
    game->Run(59.8);
    EXPECT_EQ(Count(ads->calls, hangup), 0);
    // Brings the time since the touch to 60.1 seconds.
    game->Run(0.3);
    EXPECT_EQ(Count(ads->calls, hangup), 1);
    game->Run(59.8);
    EXPECT_EQ(Count(ads->calls, hangup), 1);
    game->Run(0.3);
    EXPECT_EQ(Count(ads->calls, hangup), 2) << "and again a minute after the last request";

    // Two minutes would bring two more requests if the idle count were still running.
    Ads().SetHangup(false);
    game->Run(120);
    EXPECT_EQ(Count(ads->calls, hangup), 2);
}

TEST_F(AdMgrTest, FreeGoldCoolsDownForAMinuteOfRealTime) {
    EXPECT_FALSE(Ads().IsInCd(Scene::free_gold));
    AdMgr::RequestVideo(Scene::free_gold);
    ads->video.Watched();
    EXPECT_TRUE(Ads().IsInCd(Scene::free_gold));
    // The cooldown belongs to the one scene, so the gold in the challenge pop-up stays available
    // while the store's is waiting.
    EXPECT_FALSE(Ads().IsInCd(Scene::challenge_free_gold));
    // Game time stands still from here on, so a cooldown measured in game time would not end
    // below.
    game->engine->SetTimeScale(0);  // real time runs on while paused
    game->Run(59.9);
    EXPECT_TRUE(Ads().IsInCd(Scene::free_gold));
    game->Run(0.2);
    EXPECT_FALSE(Ads().IsInCd(Scene::free_gold));

    // The challenge pop-up's gold starts no cooldown.
    AdMgr::RequestVideo(Scene::challenge_free_gold);
    ads->video.Watched();
    // The first cooldown has already run out, so a new one started by the challenge gold would
    // show here.
    EXPECT_FALSE(Ads().IsInCd(Scene::free_gold));
}

// Managers that replace the base's destroy handling: once one is destroyed, the next access makes a
// new one that listens on the bus again, instead of answering none for the rest of the process.
TEST_F(AdMgrTest, ManagersWithTheirOwnDestroyHandlingAreMadeAgain) {
    struct Case {
        const char* name;
        // A function and not a stored pointer, because the instance has to be looked up again
        // after the old one is destroyed.
        std::function<marrow::Component*()> instance;
    };
    const Case cases[] = {
        {"AdMgr", [] { return AdMgr::Instance(); }},
        {"LevelMgr", [] { return LevelMgr::Instance(); }},
        {"GachaMgr", [] { return GachaMgr::Instance(); }},
        {"TreasureMgr", [] { return TreasureMgr::Instance(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        marrow::Component* first = c.instance();
        ASSERT_NE(first, nullptr);
        // Destroys the whole object that holds the manager. The pointer first must not be used
        // after this.
        marrow::Object::Destroy(&first->object());
        // The frame runs before the next access, so the destruction has taken effect by the time a
        // new instance is asked for.
        game->Frame();
        marrow::Component* again = c.instance();
        ASSERT_NE(again, nullptr);
        EXPECT_TRUE(again->object().activeInHierarchy());
    }
    // The new ad policy alone hears the bus: a request reaches the host once.
    ads->calls.clear();
    Messenger::Broadcast(GameEvent::HIDE_BANNER);
    // A destroyed policy that still listened would add a second HideBanner line.
    EXPECT_EQ(ads->calls, std::vector<std::string>{"HideBanner"});
}

}  // namespace
}  // namespace Morvane::testing
