/*
 * Routes game analytics to one platform handler and announces ad and startup events to in-game
 * listeners. Init picks and starts the handler; reports then go through H and are dropped while
 * none is held. The events are independent of the handler, so they are raised even when no report
 * can be sent.
 */
#include "game/monetization/analytics_manager.h"

#include "game/core/statics.h"
#include "game/monetization/analytics_dummy_handler.h"
#include "game/monetization/analytics_google_play_handler.h"
#include "game/monetization/analytics_ondri_handler.h"
#include "game/platform/app_manager.h"
#include "game/platform/handler_instance.h"

namespace Morvane::Tools {
namespace {

HeldHandler<IAnalyticsHandler>& Held() {
    // Set up once on first use, together with the reset hook. The hook drops the handler and
    // clears the static events, so that listeners of an earlier run are not called in the next
    // one.
    static HeldHandler<IAnalyticsHandler>* held = [] {
        static HeldHandler<IAnalyticsHandler> stored;
        GameStatics::AtReset([] {
            stored.Reset();
            AnalyticsManager::onAdShowSucc.Clear();
            AnalyticsManager::onAdClicked.Clear();
            AnalyticsManager::onAdShowSegmentId.Clear();
            AnalyticsManager::onInitOver.Clear();
        });
        return &stored;
    }();
    return *held;
}

// Looks the handler up afresh each time and may return null, so callers test it before use.
IAnalyticsHandler* H() {
    return Held().get();
}

}  // namespace

void AnalyticsManager::Install(marrow::Component* owner, IAnalyticsHandler* handler) {
    // Only fills the slot: the handler's Init is not called here, so one that needs starting has
    // to be started by the installer.
    Held().Set(owner, handler);
}

IAnalyticsHandler* AnalyticsManager::analyticsHandler() {
    return H();
}

// Chooses by platform and then starts the choice. The last line has no null test because each case
// fills the slot first; a new platform choice needs a case here too.
void AnalyticsManager::Init(const AppConfigs& appConfigs) {
    switch (AppManager::platformChoice()) {
        case PlatformChoice::Android:
            Held().Set(AnalyticsOndriHandler::Instance());
            break;
        case PlatformChoice::GooglePlay:
            Held().Set(AnalyticsGooglePlayHandler::Instance());
            break;
        case PlatformChoice::Desktop:
            Held().Set(AnalyticsDummyHandler::Instance());
            break;
    }
    H()->Init(appConfigs);
}

void AnalyticsManager::OnInitOver(bool succ) {
    // Goes to listeners only; the handler is not told.
    onInitOver.Raise(succ);
}
void AnalyticsManager::Register(const std::string& accountId) {
    if (H()) H()->Register(accountId);
}
void AnalyticsManager::Login(const std::string& accountId) {
    if (H()) H()->Login(accountId);
}
void AnalyticsManager::OnUserLv(int lv) {
    if (H()) H()->OnUserLv(lv);
}
void AnalyticsManager::OnUnlockLevel(const std::string& levelId, const std::string& scene) {
    if (H()) H()->OnUnlockLevel(levelId, scene);
}
void AnalyticsManager::OnLevelStart(const std::string& levelId, const std::string& scene) {
    if (H()) H()->OnLevelStart(levelId, scene);
}
void AnalyticsManager::OnLevelGiveUp(const std::string& levelId, const std::string& scene) {
    if (H()) H()->OnLevelGiveUp(levelId, scene);
}
void AnalyticsManager::OnLevelFailed(const std::string& levelId, const std::string& scene) {
    if (H()) H()->OnLevelFailed(levelId, scene);
}
void AnalyticsManager::OnLevelFinish(const std::string& levelId, const std::string& scene) {
    if (H()) H()->OnLevelFinish(levelId, scene);
}
void AnalyticsManager::CustomEvent(const std::string& eventId) {
    // Passes the id on even when it is empty, unlike the TrackingSetEvent, UMengSetEvent and
    // AdjustSetEvent forwards, which drop empty ids.
    if (H()) H()->CustomEvent(eventId);
}
void AnalyticsManager::CustomEventWithParams(const std::string& eventId, const AnalyticsParams& param) {
    if (H()) H()->CustomEventWithParams(eventId, param);
}
void AnalyticsManager::TrackingSetEvent(const std::string& eventId) {
    if (!eventId.empty() && H()) H()->TrackingSetEvent(eventId);
}
void AnalyticsManager::UMengSetEvent(const std::string& eventId) {
    if (!eventId.empty() && H()) H()->UMengSetEvent(eventId);
}
void AnalyticsManager::UMengSetEvent(const std::string& eventId, const std::string& key,
                                     const std::string& value) {
    // Only the event id is checked; an empty key or value still reaches the handler.
    if (!eventId.empty() && H()) H()->UMengSetEvent(eventId, key, value);
}
void AnalyticsManager::AdjustSetEvent(const std::string& eventId) {
    if (!eventId.empty() && H()) H()->AdjustSetEvent(eventId);
}
void AnalyticsManager::OnAdShow(const std::string& adPlatform, const std::string& adType,
                                const std::string& adId, bool playSuccess) {
    // The two receivers get different parts: the handler gets platform and id but not the type,
    // listeners get type and id but not the platform. The handler is called first, so its report
    // is made before any listener reacts.
    if (H()) H()->OnAdShow(adPlatform, adId, playSuccess);
    onAdShowSucc.Raise(adType, adId);
}
void AnalyticsManager::OnAdClick(const std::string& adPlatform, const std::string& adType,
                                 const std::string& adId) {
    // Split in the same way as OnAdShow, with the handler again ahead of the listeners.
    if (H()) H()->OnAdClick(adPlatform, adId);
    onAdClicked.Raise(adType, adId);
}
void AnalyticsManager::OnAdShowSegmentId(const std::string& adType, const std::string& segmentId) {
    // The segment id has no counterpart in the handler calls here, so subscribers are its only
    // receivers.
    onAdShowSegmentId.Raise(adType, segmentId);
}

}  // namespace Morvane::Tools
