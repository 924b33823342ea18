// The analytics handler of a Google Play build: level reports with both level id and scene, and
// the rewarded-offer page events, as static calls on com.morvane.MainActivity; the rest sends
// nothing.
#pragma once

#include <string_view>

#include "engine/scene/type_info.h"
#include "game/monetization/i_analytics_handler.h"
#include "game/platform/handler.h"

namespace Morvane::Tools {

class AnalyticsGooglePlayHandler : public Handler<AnalyticsGooglePlayHandler, IAnalyticsHandler> {
public:
    static constexpr std::string_view kTypeName = "Morvane.Tools.AnalyticsGooglePlayHandler";
    static constexpr std::string_view kActivity = "com.morvane.MainActivity";

    void Init(const AppConfigs& appConfigs) override;
    void Register(const std::string&) override {}
    void Login(const std::string&) override {}
    void OnUserLv(int) override {}
    void OnUnlockLevel(const std::string&, const std::string&) override {}
    void OnLevelStart(const std::string& levelId, const std::string& scene) override;
    void OnLevelGiveUp(const std::string&, const std::string&) override {}
    void OnLevelFailed(const std::string& levelId, const std::string& scene) override;
    void OnLevelFinish(const std::string& levelId, const std::string& scene) override;
    void OnAdShow(const std::string&, const std::string&, bool) override {}
    void OnAdClick(const std::string&, const std::string&) override {}
    void CustomEvent(const std::string&) override {}
    void CustomEventWithParams(const std::string&, const AnalyticsParams&) override {}
    void TrackingSetEvent(const std::string&) override {}
    void UMengSetEvent(const std::string&) override {}
    // Only key "rewardAdPage": "showPage_<scene>" reports "OnRVButtonShow"(scene),
    // "clickBtn_<scene>" reports "OnRVButtonClick"(scene).
    void UMengSetEvent(const std::string& eventId, const std::string& key, const std::string& value) override;
    void AdjustSetEvent(const std::string&) override {}
};

}  // namespace Morvane::Tools
