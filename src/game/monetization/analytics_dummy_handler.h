// The analytics handler of the desktop: each report becomes one log line.
#pragma once

#include <string_view>

#include "engine/scene/type_info.h"
#include "game/monetization/i_analytics_handler.h"
#include "game/platform/handler.h"

namespace Morvane::Tools {

// Stateless handler that turns the reports it implements into log text. Some overrides have empty
// bodies, so a quiet log does not prove that a report was never made.
class AnalyticsDummyHandler : public Handler<AnalyticsDummyHandler, IAnalyticsHandler> {
public:
    static constexpr std::string_view kTypeName = "Morvane.Tools.AnalyticsDummyHandler";

    // Ignores the configuration, logs the start and registers a line for engine shutdown.
    void Init(const AppConfigs& appConfigs) override;
    void Register(const std::string& accountId) override;
    void Login(const std::string& accountId) override;
    void OnUserLv(int lv) override;
    void OnUnlockLevel(const std::string& levelId, const std::string& scene) override;
    void OnLevelStart(const std::string& levelId, const std::string& scene) override;
    void OnLevelGiveUp(const std::string& levelId, const std::string& scene) override;
    void OnLevelFailed(const std::string& levelId, const std::string& scene) override;
    void OnLevelFinish(const std::string& levelId, const std::string& scene) override;
    // Leaves no log line. AnalyticsManager raises its own ad events separately, so listeners there
    // still hear of the show.
    void OnAdShow(const std::string&, const std::string&, bool) override {}
    void OnAdClick(const std::string&, const std::string&) override {}
    void CustomEvent(const std::string& eventId) override;
    // Puts the event and its parameters on a single line, in the container's order.
    void CustomEventWithParams(const std::string& eventId, const AnalyticsParams& param) override;
    // Dropped silently, unlike the UMengSetEvent overloads, which both log.
    void TrackingSetEvent(const std::string&) override {}
    void UMengSetEvent(const std::string& eventId) override;
    void UMengSetEvent(const std::string& eventId, const std::string& key, const std::string& value) override;
    // Also dropped silently; the facade has already filtered out empty ids by this point.
    void AdjustSetEvent(const std::string&) override {}
};

}  // namespace Morvane::Tools
