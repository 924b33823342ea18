// The analytics handlers' interface. AnalyticsManager forwards to the one installed handler.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Morvane::Tools {

// Defines the calls an analytics service must accept, so the facade can forward without knowing
// which service is behind it. Init receives the app configuration by reference, which is why a
// forward declaration is enough here. Parameters travel as an ordered list of text pairs, and
// nothing in that type prevents a repeated key.
struct AppConfigs;

// An event's parameters, in the order they are enumerated to the host.
using AnalyticsParams = std::vector<std::pair<std::string, std::string>>;

// Apart from the destructor all members are pure, so a handler must define even the reports it
// ignores, with an empty body if need be.
class IAnalyticsHandler {
public:
    virtual ~IAnalyticsHandler() = default;

    virtual void Init(const AppConfigs& appConfigs) = 0;
    virtual void Register(const std::string& accountId) = 0;
    virtual void Login(const std::string& accountId) = 0;
    virtual void OnUserLv(int lv) = 0;
    virtual void OnUnlockLevel(const std::string& levelId, const std::string& scene) = 0;
    virtual void OnLevelStart(const std::string& levelId, const std::string& scene) = 0;
    virtual void OnLevelGiveUp(const std::string& levelId, const std::string& scene) = 0;
    virtual void OnLevelFailed(const std::string& levelId, const std::string& scene) = 0;
    virtual void OnLevelFinish(const std::string& levelId, const std::string& scene) = 0;
    // Takes no ad type, although the facade's own OnAdShow has one.
    virtual void OnAdShow(const std::string& adPlatform, const std::string& adId, bool playSuccess) = 0;
    virtual void OnAdClick(const std::string& adPlatform, const std::string& adId) = 0;
    virtual void CustomEvent(const std::string& eventId) = 0;
    virtual void CustomEventWithParams(const std::string& eventId, const AnalyticsParams& param) = 0;
    virtual void TrackingSetEvent(const std::string& eventId) = 0;
    virtual void UMengSetEvent(const std::string& eventId) = 0;
    virtual void UMengSetEvent(const std::string& eventId, const std::string& key,
                               const std::string& value) = 0;
    virtual void AdjustSetEvent(const std::string& eventId) = 0;
};

}  // namespace Morvane::Tools
