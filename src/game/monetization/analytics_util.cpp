/*
 * Turns game moments into event ids with formatted parameters and hands them to AnalyticsManager.
 * Level number, mode, steps and first-day state are read when a report is made, so a caller must
 * report before those values move on. Ad reports come the other way: Init subscribes to the
 * facade's channels, and a shown ad's placement id is translated back to a scene name through
 * adIdMap. SetPlacements has to fill that table first, or the name comes out as the default scene.
 */
#include "game/monetization/analytics_util.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/scene/log.h"
#include "game/core/statics.h"
#include "game/data/black_board.h"
#include "game/data/record_mgr.h"
#include "game/monetization/analytics_manager.h"
#include "game/platform/app_configs.h"
#include "game/puzzle/level_mgr.h"

namespace Morvane {

using Tools::AnalyticsManager;

namespace {

// The level being played (from 1; 0 before the first load) and its mode.
int LevelIndex() {
    const LevelMgr* levels = LevelMgr::Instance();
    return levels != nullptr ? levels->levelIndex : 0;
}

int LevelMode() {
    const LevelMgr* levels = LevelMgr::Instance();
    return levels != nullptr ? levels->levelMode : 0;
}

// The ad scene strings that have a placement: the rewarded scenes but gacha and the items, the
// interstitial and full-screen scenes, and the banner.
constexpr std::array<const char*, 14> kPlacementScenes = {"settle_triple",    "gift_box",
                                                          "free_gold",        "add_step",
                                                          "jump_level",       "play_challenge",
                                                          "challenge_double", "challenge_free_gold",
                                                          "refresh",          "fail_retry",
                                                          "settleReward",     "challengeReward",
                                                          "hangup",           "main"};

// Builds the table with its keys in place and every id empty. SetPlacements only fills existing
// keys, so a scene missing from the list above can never receive an id.
std::vector<std::pair<std::string, std::string>> EmptyPlacements() {
    std::vector<std::pair<std::string, std::string>> map;
    map.reserve(std::size(kPlacementScenes));
    for (const char* scene : kPlacementScenes) map.emplace_back(scene, std::string());
    return map;
}

// Extra steps count as three granted steps each in the steps used.
constexpr int kStepsPerAddStep = 3;
constexpr int kNormalMode = 0;

// First-day milestones by the number of rewards granted.
constexpr int kFirstReward = 1, kThirdReward = 3, kFifthReward = 5;

// Null while there is no record manager; callers then skip their counters.
Record::Statistics* Stats() {
    RecordMgr* records = RecordMgr::Instance();
    return records != nullptr ? &records->Record().Statistics() : nullptr;
}

bool IsFirstDay() {
    RecordMgr* records = RecordMgr::Instance();
    return records != nullptr && records->Record().Account().IsFirstDay();
}

// The comma expression registers the action during static initialisation and yields true. After a
// reset the ids are empty until SetPlacements is called again.
const bool kResetRegistered =
    (GameStatics::AtReset([] { AnalyticsUtil::adIdMap = EmptyPlacements(); }), true);

}  // namespace

std::vector<std::pair<std::string, std::string>> AnalyticsUtil::adIdMap = EmptyPlacements();
std::vector<std::string> AnalyticsUtil::segmentIds = {"0", "0", "0", "0", "0"};
std::string AnalyticsUtil::douyinStartLevelId;
std::string AnalyticsUtil::douyinShareLevelId;

void AnalyticsUtil::SetPlacements(std::span<const Tools::AdPlacement> placements) {
    (void)kResetRegistered;
    for (const Tools::AdPlacement& placement : placements) {
        // Scenes the deployment doesn't mention keep their current id, and if a scene is given
        // twice the later id wins.
        for (auto& [scene, id] : adIdMap) {
            if (scene == placement.scene) id = placement.id;
        }
    }
}

// Add neither checks for duplicates nor replays earlier raises: a second call would double every
// ad report, and an initialisation result raised before this call is missed.
void AnalyticsUtil::Init() {
    AnalyticsManager::onAdShowSucc.Add(&AnalyticsUtil::OnAdShowSucc);
    AnalyticsManager::onAdClicked.Add(&AnalyticsUtil::OnAdClicked);
    AnalyticsManager::onAdShowSegmentId.Add(&AnalyticsUtil::OnAdShowSegmentIdClicked);
    AnalyticsManager::onInitOver.Add(&AnalyticsUtil::OnInitOver);
}

void AnalyticsUtil::CustomEvent(const std::string& eventId, const std::string& key,
                                const std::string& value) {
    // Only the key decides. A value given without a key is dropped, while a key with an empty
    // value is still sent as a pair.
    if (key.empty()) {
        AnalyticsManager::CustomEvent(eventId);
        return;
    }
    AnalyticsManager::CustomEventWithParams(eventId, {{key, value}});
}

std::string_view AnalyticsUtil::FunnelEventId(AdMgr::SceneId sid) {
    switch (sid) {
        case AdMgr::SceneId::settle_triple:
            return "ExtraCoin";
        case AdMgr::SceneId::gift_box:
            return "GiftBox";
        case AdMgr::SceneId::free_gold:
            return "FreeCoin";
        case AdMgr::SceneId::add_step:
            return "ExtraStep";
        case AdMgr::SceneId::jump_level:
            return "Jump";
        case AdMgr::SceneId::play_challenge:
            return "LevelReset";
        case AdMgr::SceneId::challenge_double:
            return "DoubleReward";
        case AdMgr::SceneId::challenge_free_gold:
            return "Insufficient";
        default:
            // An empty view tells callers to skip the funnel event.
            return {};
    }
}

// Sends up to two events: the funnel's "open" for scenes that have one, and the page event for
// every scene.
void AnalyticsUtil::OnRewardVideoBtnShow(AdMgr::SceneId sid) {
    const std::string_view funnel = FunnelEventId(sid);
    if (!funnel.empty()) CustomEvent(std::string(funnel), "Action", "open");
    CustomEvent("rewardAdPage_Analytics", "rewardAdPage", fmt::format("showPage_{}", AdMgr::SceneName(sid)));
}

void AnalyticsUtil::OnRewardVideoBtnClick(AdMgr::SceneId sid) {
    const std::string_view funnel = FunnelEventId(sid);
    // The "show" action marks the request for the video; the offer's appearance was already
    // reported as "open".
    if (!funnel.empty()) CustomEvent(std::string(funnel), "Action", "show");
}

void AnalyticsUtil::OnGetReward(AdMgr::SceneId) {
    Record::Statistics* stats = Stats();
    if (stats == nullptr) return;
    // The counter is updated before it is read back, so the milestones compare with the value that
    // follows this reward. It is updated after the first day too, when no milestone is sent.
    stats->SetAnalytics(1, kRewardCounter, 1);
    const int count = stats->GetAnalyticsData(kRewardCounter);
    if (!IsFirstDay()) return;
    if (count == kFirstReward) {
        AnalyticsManager::CustomEvent("event_1");
        AnalyticsManager::CustomEvent("showad1");
    } else if (count == kThirdReward) {
        AnalyticsManager::CustomEvent("showad3");
    } else if (count == kFifthReward) {
        AnalyticsManager::CustomEvent("showad5");
    }
}

void AnalyticsUtil::LevelAnalytics(const std::string& scence) {
    // Without a level manager both helpers return 0, which passes as normal mode, so a start would
    // be reported as "level_0_start".
    if (LevelMode() != kNormalMode) return;
    CustomEvent("level_Analytics", "level", fmt::format("level_{0}_{1}", LevelIndex(), scence));
}

void AnalyticsUtil::UploadStep(const std::string& scence) {
    // Granted steps must be added to the level's limit before subtracting what is left. With a
    // limit of 20, two extra grants and 4 steps left, the result is 20 + 3 * 2 - 4 = 22; on level
    // 7 a finish is sent as "level_7_finish_20_22".
    const int used = BlackBoard::MaxStep + kStepsPerAddStep * BlackBoard::AddStepTimes - BlackBoard::StepLeft;
    CustomEvent("level_step", "level_step",
                fmt::format("level_{0}_{1}_{2}_{3}", LevelIndex(), scence, BlackBoard::MaxStep, used));
}

// Records the level, then sends the events tied to fixed levels. Nothing here remembers what was
// sent, so another call with level 5 sends both of its events again.
void AnalyticsUtil::OnLevelSucc(int levelIndex) {
    if (Record::Statistics* stats = Stats()) stats->SetAnalytics(2, kMaxLevelCounter, levelIndex);
    // The ids are the services' own, odd spellings included.
    switch (levelIndex) {
        case 5:
            AnalyticsManager::CustomEvent("leve_5");
            AnalyticsManager::CustomEvent("event_3");
            break;
        case 7:
            AnalyticsManager::CustomEvent("level_7");
            AnalyticsManager::CustomEvent("event_4");
            break;
        case 10:
            // The one level milestone bound to the first day; on later days level 10 sends
            // nothing.
            if (IsFirstDay()) AnalyticsManager::CustomEvent("event_2");
            break;
        case 12:
            AnalyticsManager::CustomEvent("leve_12");
            break;
        case 15:
            AnalyticsManager::CustomEvent("leve_15");
            break;
        default:
            break;
    }
}

void AnalyticsUtil::SettlementBtnClick(const std::string& btnId) {
    // On level 3 the "reward" button gives "click_3_reward".
    CustomEvent("clickbutton", "clickbutton", fmt::format("click_{0}_{1}", LevelIndex(), btnId));
}

std::string AnalyticsUtil::ToponIdToOndriId(const std::string& toponId) {
    // Must come before the search: scenes without a placement hold an empty id, so an empty
    // argument would match the first of them.
    if (toponId.empty()) return std::string(kDefaultScene);
    for (const auto& [scene, id] : adIdMap) {
        // If two scenes share a placement id, the earlier one in the table is reported.
        if (id == toponId) return scene;
    }
    return std::string(kDefaultScene);
}

void AnalyticsUtil::OnAdShowSucc(const std::string& type, const std::string& toponId) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 5> kPrefixes = {{
        {"Interstitial", "show_ins_"},
        {"Splash", "show_splash_"},
        {"Banner", "show_banner_"},
        {"RewardedVideo", "show_video_"},
        {"Native", "show_native_"},
    }};
    const auto it =
        std::find_if(kPrefixes.begin(), kPrefixes.end(), [&](const auto& p) { return p.first == type; });
    // An ad type outside the table is not reported. The match is exact, including case.
    if (it == kPrefixes.end()) return;
    // A "Banner" whose id is not in the table becomes "show_banner_default".
    CustomEvent("ad_Analytics", "ad", fmt::format("{}{}", it->second, ToponIdToOndriId(toponId)));
}

void AnalyticsUtil::OnInitOver(bool succ) {
    marrow::LogInfo(" {0} OnInitOver : {1} ", "AnalyticsUtil", succ ? "True" : "False");
}

}  // namespace Morvane
