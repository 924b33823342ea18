// The game's own analytics vocabulary: game moments become event ids with one-parameter maps,
// sent through AnalyticsManager. It covers the rewarded-video funnel per ad scene (offer shown,
// video requested, offer closed, reward granted), level and level-step summaries, result-page
// clicks, first-day reward milestones and level milestones.
//
// What pages call:
//   OnRewardVideoBtnShow(sid)              when an enabled video offer is shown
//   CustomEvent(FunnelEventId(sid), "Action", "close")   when the offering page is hidden
//   SettlementBtnClick("ordinary" | "reward")            the result page's claims
//   LevelAnalytics("start" | "success" | "failed" | "retry"), UploadStep("finish" | "fail" | "refresh")
//   OnLevelSucc(level)                     at every won normal level
//   PageAnalytics, OnShopBtnClick, RealNameAnalytics, DouyinRecord: report hooks that send nothing
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/monetization/ad_mgr.h"

namespace Morvane {

namespace Tools {
struct AdPlacement;
}

class AnalyticsUtil {
public:
    static constexpr std::string_view kRewardCounter = "RewardVideoGetted";
    static constexpr std::string_view kMaxLevelCounter = "MaxLevelClear";
    static constexpr std::string_view kDefaultScene = "default";

    // Ad scene string -> placement id, in the fixed order of its keys; values from the SDK settings.
    static std::vector<std::pair<std::string, std::string>> adIdMap;
    static std::vector<std::string> segmentIds;
    static std::string douyinStartLevelId;
    static std::string douyinShareLevelId;

    // Takes the placement ids of the deployment (AppManager::Init); keys not in the table are ignored.
    static void SetPlacements(std::span<const Tools::AdPlacement> placements);

    // Subscribes to the analytics facade's four channels; once at start-up.
    static void Init();
    // The plain event when key is empty, else the event with the map {key: value}.
    static void CustomEvent(const std::string& eventId, const std::string& key = {},
                            const std::string& value = {});
    // The funnel event of a scene ("ExtraCoin" ...); empty for scenes without one.
    static std::string_view FunnelEventId(AdMgr::SceneId sid);

    static void OnRewardVideoBtnShow(AdMgr::SceneId sid);
    static void OnRewardVideoBtnClick(AdMgr::SceneId sid);
    static void OnGetReward(AdMgr::SceneId sid);
    static void LevelAnalytics(const std::string& scence);
    static void UploadStep(const std::string& scence);
    static void OnLevelSucc(int levelIndex);
    static void SettlementBtnClick(const std::string& btnId);
    static std::string ToponIdToOndriId(const std::string& toponId);
    static void OnAdShowSucc(const std::string& type, const std::string& toponId);
    static void OnInitOver(bool succ);
    static void OnAdClicked(const std::string&, const std::string&) {}
    static void OnAdShowSegmentIdClicked(const std::string&, const std::string&) {}
    static void PageAnalytics(const std::string&, bool) {}
    static void OnShopBtnClick(int) {}
    static void RealNameAnalytics(const std::string&, const std::string&, const std::string&) {}
    static void DouyinRecord(const std::string&, bool) {}
};

}  // namespace Morvane
