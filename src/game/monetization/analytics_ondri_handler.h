// The analytics handler of the Android build: level reports and custom events become static calls
// on the host activity com.morvane.ads_api.MainActivity, which wraps the analytics services.
// Register and Login only log; ad reports and the service-specific events send nothing.
#pragma once

#include <string_view>

#include "engine/scene/type_info.h"
#include "game/monetization/i_analytics_handler.h"
#include "game/platform/handler.h"

namespace Morvane::Tools {

class AnalyticsOndriHandler : public Handler<AnalyticsOndriHandler, IAnalyticsHandler> {
public:
    static constexpr std::string_view kTypeName = "Morvane.Tools.AnalyticsOndriHandler";
    static constexpr std::string_view kActivity = "com.morvane.ads_api.MainActivity";

    void Init(const AppConfigs& appConfigs) override;
    void Register(const std::string& accountId) override;
    void Login(const std::string& accountId) override;
    void OnUserLv(int lv) override;
    void OnUnlockLevel(const std::string& levelId, const std::string& scene) override;
    void OnLevelStart(const std::string& levelId, const std::string& scene) override;
    void OnLevelGiveUp(const std::string& levelId, const std::string& scene) override;
    void OnLevelFailed(const std::string& levelId, const std::string& scene) override;
    void OnLevelFinish(const std::string& levelId, const std::string& scene) override;
    void OnAdShow(const std::string&, const std::string&, bool) override {}
    void OnAdClick(const std::string&, const std::string&) override {}
    void CustomEvent(const std::string& eventId) override;
    void CustomEventWithParams(const std::string& eventId, const AnalyticsParams& param) override;
    void TrackingSetEvent(const std::string&) override {}
    void UMengSetEvent(const std::string&) override {}
    void UMengSetEvent(const std::string&, const std::string&, const std::string&) override {}
    void AdjustSetEvent(const std::string&) override {}
};

}  // namespace Morvane::Tools
