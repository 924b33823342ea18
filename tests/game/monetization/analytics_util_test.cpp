// The game's analytics events: the rewarded-video funnel, level and step summaries, milestones and
// the naming of ad impressions.
#include "game/monetization/analytics_util.h"

#include <gtest/gtest.h>

#include "ad_fixture.h"
#include "game/platform/app_configs.h"

namespace Morvane::testing {
namespace {

using Scene = AdMgr::SceneId;
using Events = std::vector<std::string>;

// Runs the game's analytics against the fake handler. Unlike the ad policy tests it does not clear
// anything after installing the fakes, so the first Take of a test also returns whatever was sent
// during set-up.
class AnalyticsUtilTest : public AdFixture {
protected:
    void SetUp() override {
        AdFixture::SetUp();
        InstallFakes();
    }
    // Returns the events and leaves the list empty, so each comparison covers what was sent since
    // the previous one.
    Events Take() { return std::exchange(analytics->events, {}); }
};

TEST_F(AnalyticsUtilTest, TheFunnelOfARewardedVideo) {
    AnalyticsUtil::OnRewardVideoBtnShow(Scene::settle_triple);
    EXPECT_EQ(Take(), (Events{"ExtraCoin Action=open",
                              "rewardAdPage_Analytics rewardAdPage=showPage_settle_triple"}));
    // Scenes without a funnel event report only the page.
    AnalyticsUtil::OnRewardVideoBtnShow(Scene::gacha);
    EXPECT_EQ(Take(), (Events{"rewardAdPage_Analytics rewardAdPage=showPage_gacha"}));

    // Makes today the player's first day, which the milestones event_1 and showad1 below depend
    // on.
    Account().SetFirstDate();
    AdMgr::RequestVideo(Scene::add_step);
    EXPECT_EQ(Take(), (Events{"ExtraStep Action=show"}));
    ads->video.Watched();
    // The first reward of the first day sends the milestones before the scene's own event.
    EXPECT_EQ(Take(), (Events{"event_1", "showad1", "level_Analytics level=level_7_revive"}));

    // This is the second reward, which has no milestone, so just the jump's events follow. The
    // step summary ends in 0_0 because no steps were set up.
    AdMgr::RequestVideo(Scene::jump_level);
    ads->video.Watched();
    EXPECT_EQ(Take(), (Events{"Jump Action=show", "level_Analytics level=level_7_jump",
                              "level_step level_step=level_7_jump_0_0"}));
}

TEST_F(AnalyticsUtilTest, FirstDayMilestonesCountEveryRewardEvenWithoutVideos) {
    Account().SetFirstDate();
    // Every request is now granted at once, so the rewards are counted without a single video
    // being shown.
    Ads().isRemoveAllAds = true;
    // Entry i belongs to reward i + 1: milestones come at the first, third and fifth, and the
    // others send nothing.
    const std::vector<Events> expected = {{"event_1", "showad1"}, {}, {"showad3"}, {}, {"showad5"}, {}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i + 1);
        AdMgr::RequestVideo(Scene::gacha);  // granted at once: no "show" event
        EXPECT_EQ(Take(), expected[i]);
    }
    // All six rewards are counted, including the three that sent no event.
    EXPECT_EQ(RecordMgr::Instance()->Record().Statistics().GetAnalyticsData("RewardVideoGetted"), 6);

    // Past the first day nothing more is sent.
    game->clock.epochStart += std::int64_t{2} * 86400;
    // Level 10 would send event_2 on the first day, so the silence comes from the date.
    AnalyticsUtil::OnLevelSucc(10);
    EXPECT_TRUE(Take().empty());
}

TEST_F(AnalyticsUtilTest, LevelMilestonesAndTheHighestLevel) {
    Account().SetFirstDate();
    // Names are compared letter for letter. The last two rows go back to lower levels: 6 has no
    // milestone, 5 sends its events again, and the stored highest level stays at 15.
    const std::vector<std::pair<int, Events>> cases = {
        {5, {"leve_5", "event_3"}}, {7, {"level_7", "event_4"}}, {10, {"event_2"}},
        {12, {"leve_12"}},          {15, {"leve_15"}},           {6, {}},
        {5, {"leve_5", "event_3"}}};
    for (const auto& [level, events] : cases) {
        SCOPED_TRACE(level);
        AnalyticsUtil::OnLevelSucc(level);
        EXPECT_EQ(Take(), events);
    }
    EXPECT_EQ(RecordMgr::Instance()->Record().Statistics().GetAnalyticsData("MaxLevelClear"), 15);
}

TEST_F(AnalyticsUtilTest, StepSummariesCountExtraStepsAsThreeEach) {
    // The steps used come to 18: 20 at the start, plus 3 for one extra purchase, minus the 5 left.
    // The summary ends in 20_18, the starting steps and then the used ones.
    BlackBoard::MaxStep = 20;
    BlackBoard::AddStepTimes = 1;
    BlackBoard::StepLeft = 5;
    AnalyticsUtil::UploadStep("fail");
    AnalyticsUtil::SettlementBtnClick("reward");
    EXPECT_EQ(Take(),
              (Events{"level_step level_step=level_7_fail_20_18", "clickbutton clickbutton=click_7_reward"}));

    // In a challenge the level summary sends nothing, the step summary still does.
    levels().levelMode = 1;
    AnalyticsUtil::LevelAnalytics("retry");
    AnalyticsUtil::UploadStep("refresh");
    EXPECT_EQ(Take(), (Events{"level_step level_step=level_7_refresh_20_18"}));
}

TEST_F(AnalyticsUtilTest, AdImpressionsAreNamedByTheirPlacement) {
    // Each pair is a placement's name and its ad id. Reports arrive with the id, and the lookup
    // turns it back into the name.
    const std::vector<Tools::AdPlacement> placements = {{"main", "0000000000000e"},
                                                        {"hangup", "0000000000000d"}};
    AnalyticsUtil::SetPlacements(placements);
    AnalyticsUtil::Init();
    EXPECT_EQ(AnalyticsUtil::ToponIdToOndriId("0000000000000d"), "hangup");
    EXPECT_EQ(AnalyticsUtil::ToponIdToOndriId("ffffffffffffff"), "default");
    EXPECT_EQ(AnalyticsUtil::ToponIdToOndriId(""), "default");

    // Banner becomes show_banner and Interstitial becomes show_ins, followed by the placement's
    // name, or default when the id is not in the list. The Reward report sends nothing even though
    // its id is known.
    Tools::AnalyticsManager::OnAdShow("topon", "Banner", "0000000000000e", true);
    Tools::AnalyticsManager::OnAdShow("topon", "Interstitial", "unknown", true);
    Tools::AnalyticsManager::OnAdShow("topon", "Reward", "0000000000000e", true);  // no such type
    EXPECT_EQ(Take(), (Events{"ad_Analytics ad=show_banner_main", "ad_Analytics ad=show_ins_default"}));
}

TEST_F(AnalyticsUtilTest, ServiceEventsDropAnEmptyId) {
    // The calls go through the facade, which has to stop them. An empty id that got through would
    // show in the fake as "UMeng " with nothing after the space.
    Tools::AnalyticsManager::UMengSetEvent("");
    Tools::AnalyticsManager::UMengSetEvent("", "k", "v");
    Tools::AnalyticsManager::TrackingSetEvent("");
    Tools::AnalyticsManager::AdjustSetEvent("");
    EXPECT_TRUE(Take().empty());
    Tools::AnalyticsManager::UMengSetEvent("u");
    EXPECT_EQ(Take(), (Events{"UMeng u"}));
}

}  // namespace
}  // namespace Morvane::testing
