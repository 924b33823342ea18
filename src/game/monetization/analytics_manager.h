// The analytics facade: one analytics handler behind IAnalyticsHandler. Game code reports level
// progress, the login and custom events through it (mostly by way of AnalyticsUtil). Forwards do
// nothing while no handler is installed. The four notification channels (ad shown, ad clicked, ad
// segment, initialised) call their listeners in the order they were added.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/monetization/i_analytics_handler.h"

namespace Morvane::Tools {

template <class... A>
class AnalyticsChannel {
public:
    using Listener = std::function<void(A...)>;
    void Add(Listener listener) { listeners_.push_back(std::move(listener)); }
    void Raise(A... args) const {
        const auto snapshot = listeners_;
        for (const auto& listener : snapshot) listener(args...);
    }
    void Clear() { listeners_.clear(); }

private:
    std::vector<Listener> listeners_;
};

class AnalyticsManager {
public:
    static inline AnalyticsChannel<const std::string&, const std::string&> onAdShowSucc;  // adType, adId
    static inline AnalyticsChannel<const std::string&, const std::string&> onAdClicked;   // adType, adId
    static inline AnalyticsChannel<const std::string&, const std::string&>
        onAdShowSegmentId;  // adType, segmentId
    static inline AnalyticsChannel<bool> onInitOver;

    // Installs the handler of AppManager's platform choice and starts it.
    static void Init(const AppConfigs& appConfigs);
    static void OnInitOver(bool succ);
    static void Register(const std::string& accountId);
    static void Login(const std::string& accountId);
    static void OnUserLv(int lv);
    static void OnUnlockLevel(const std::string& levelId, const std::string& scene);
    static void OnLevelStart(const std::string& levelId, const std::string& scene);
    static void OnLevelGiveUp(const std::string& levelId, const std::string& scene);
    static void OnLevelFailed(const std::string& levelId, const std::string& scene);
    static void OnLevelFinish(const std::string& levelId, const std::string& scene);
    static void CustomEvent(const std::string& eventId);
    static void CustomEventWithParams(const std::string& eventId, const AnalyticsParams& param);
    // The four service-specific events drop an empty id.
    static void TrackingSetEvent(const std::string& eventId);
    static void UMengSetEvent(const std::string& eventId);
    static void UMengSetEvent(const std::string& eventId, const std::string& key, const std::string& value);
    static void AdjustSetEvent(const std::string& eventId);
    static void OnAdShow(const std::string& adPlatform, const std::string& adType, const std::string& adId,
                         bool playSuccess);
    static void OnAdClick(const std::string& adPlatform, const std::string& adType, const std::string& adId);
    static void OnAdShowSegmentId(const std::string& adType, const std::string& segmentId);

    // Installs a handler in place of the one of the platform choice (a host of its own, a test).
    // The handler is a component; the facade lets it go when its object is destroyed.
    template <class T>
    static void Install(T* handler) {
        Install(handler, static_cast<IAnalyticsHandler*>(handler));
    }
    static void Install(marrow::Component* owner, IAnalyticsHandler* handler);
    static IAnalyticsHandler* analyticsHandler();
};

}  // namespace Morvane::Tools
